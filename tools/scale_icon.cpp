// Renders the application icon as a PNG of a given size for the desktop icon theme.
// Usage: scale_icon INPUT.ico SIZE OUTPUT.png
//
// Every output pixel takes the colour of the source pixel under its centre (nearest neighbour):
// the icon is 16-colour pixel art, and any smoothing would blur it into colours it never had.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <iostream>

namespace {

QImage scaleNearest(const QImage& source, int size)
{
    QImage target(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        // Integer arithmetic on doubled coordinates: the centre of pixel y is (2y + 1) / 2.
        const int sy = (2 * y + 1) * source.height() / (2 * size);
        for (int x = 0; x < size; ++x) {
            const int sx = (2 * x + 1) * source.width() / (2 * size);
            target.setPixel(x, y, source.pixel(sx, sy));
        }
    }
    return target;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object sets up the search path of Qt's image plugins (ICO is one).
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " INPUT.ico SIZE OUTPUT.png\n";
        return 2;
    }
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 1024) {
        std::cerr << "size must be a whole number from 1 to 1024, not " << argv[2] << '\n';
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage source = reader.read();
    if (source.isNull()) {
        std::cerr << "cannot read " << argv[1] << ": " << qPrintable(reader.errorString()) << '\n';
        return 1;
    }
    const QImage target = scaleNearest(source.convertToFormat(QImage::Format_ARGB32), size);
    if (!target.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
