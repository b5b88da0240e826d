// Compares two screenshots of the same window and prints how many pixels of either have no match in the
// other within one pixel's reach: glyphs that a font rasteriser places half a pixel apart match, while a
// lost text, a moved control or a text drawn as an enlarged bitmap leave pixels without a match.
// Usage: image_difference A.png B.png [TOLERANCE] [MARKED.png]
// Prints "unmatched N box X,Y WxH" (N pixels; the box around them). A pixel matches one of the nine
// around its place in the other picture whose red, green and blue each differ by at most TOLERANCE
// (default 64). MARKED: A with the unmatched pixels in red, to look at. Exit status 2 when the pictures
// cannot be read or differ in size.
#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>

namespace {

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool matched(const QImage& in, int x, int y, QRgb colour, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < in.width() && py < in.height() &&
                near(in.pixel(px, py), colour, tolerance))
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: image_difference A.png B.png [TOLERANCE] [MARKED.png]\n");
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 64;
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        std::printf("sizes %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return 2;
    }
    QImage marked = a;
    long unmatched = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool aLost = !matched(b, x, y, a.pixel(x, y), tolerance);
            const bool bLost = !matched(a, x, y, b.pixel(x, y), tolerance);
            if (!aLost && !bLost)
                continue;
            unmatched += int(aLost) + int(bLost);
            box |= QRect(x, y, 1, 1);
            marked.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    std::printf("unmatched %ld box %d,%d %dx%d\n", unmatched, box.x(), box.y(), box.width(), box.height());
    if (argc > 4)
        marked.save(QString::fromLocal8Bit(argv[4]));
    return 0;
}
