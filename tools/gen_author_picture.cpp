// Writes the picture shown in the About box: a 490 x 201, 24-bit, bottom-up BMP.
// Usage: gen_author_picture OUTPUT.bmp

#include "resources/author_picture.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtMath>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <vector>

namespace {

constexpr int kWidth = 490;
constexpr int kHeight = 201;
constexpr int kRowBytes = (kWidth * 3 + 3) / 4 * 4;
constexpr int kPixelBytes = kRowBytes * kHeight;
constexpr int kHeaderBytes = 14 + 40;
constexpr int kFileBytes = kHeaderBytes + kPixelBytes;
static_assert(kFileBytes == 295926, "the picture must keep its exact size");

const QColor kField(0x00, 0x92, 0x40);
const QColor kFieldShadow(0x00, 0x6a, 0x2e);
const QColor kOutline(0x1c, 0x1c, 0x24);

// A closed smooth curve through the given points (Catmull-Rom turned into cubic Béziers).
QPainterPath smoothClosed(const QPolygonF& points)
{
    QPainterPath path;
    const int n = static_cast<int>(points.size());
    path.moveTo(points[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = points[(i + n - 1) % n];
        const QPointF p1 = points[i];
        const QPointF p2 = points[(i + 1) % n];
        const QPointF p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// Points given on a unit globe (-1..1) placed on the real one.
QPolygonF onGlobe(QPointF centre, double radius, std::initializer_list<QPointF> unitPoints)
{
    QPolygonF polygon;
    for (const QPointF& p : unitPoints)
        polygon << centre + p * radius;
    return polygon;
}

void drawBackground(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), kField);
}

void drawBurstPanel(QPainter& painter, const QRectF& square)
{
    // Shadow falling to the lower right onto the green.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFieldShadow);
    painter.drawRect(square.translated(5, 5));

    QLinearGradient violet(square.topLeft(), square.bottomRight());
    violet.setColorAt(0.0, QColor(0x9a, 0x5c, 0xd6));
    violet.setColorAt(1.0, QColor(0x62, 0x2a, 0x9c));
    painter.setBrush(violet);
    painter.setPen(QPen(QColor(0x3a, 0x16, 0x60), 2));
    painter.drawRect(square);

    // An irregular star: alternating long and short rays read as a burst.
    const QPointF centre = square.center();
    const int rays = 18;
    QPolygonF burst;
    for (int i = 0; i < rays * 2; ++i) {
        const double angle = M_PI * i / rays - M_PI / 2;
        double r;
        if (i % 2 == 1)
            r = 50;
        else
            r = (i / 2) % 2 == 0 ? 82 : 70;
        burst << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    QRadialGradient yellow(centre, 82);
    yellow.setColorAt(0.0, QColor(0xff, 0xfb, 0xc8));
    yellow.setColorAt(0.45, QColor(0xff, 0xf0, 0x30));
    yellow.setColorAt(1.0, QColor(0xff, 0xc8, 0x00));
    painter.setBrush(yellow);
    painter.setPen(QPen(QColor(0xd8, 0x8a, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.save();
    painter.setClipRect(square.adjusted(1, 1, -1, -1));
    painter.drawPolygon(burst);
    painter.restore();
}

void drawGlobe(QPainter& painter, QPointF centre, double radius)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);

    QRadialGradient ocean(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.5);
    ocean.setColorAt(0.0, QColor(0x6c, 0xb8, 0xff));
    ocean.setColorAt(0.5, QColor(0x1e, 0x6c, 0xd8));
    ocean.setColorAt(1.0, QColor(0x0a, 0x2a, 0x80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ocean);
    painter.drawPath(disc);

    painter.save();
    painter.setClipPath(disc);

    // Invented land masses, nothing to do with a real map.
    const QColor land(0x2c, 0xb0, 0x3c);
    const QColor landEdge(0x10, 0x6a, 0x20);
    painter.setBrush(land);
    painter.setPen(QPen(landEdge, 1));
    painter.drawPath(smoothClosed(onGlobe(centre, radius,
                                          {{-0.95, -0.55},
                                           {-0.55, -0.82},
                                           {-0.10, -0.70},
                                           {0.02, -0.40},
                                           {-0.25, -0.18},
                                           {-0.18, 0.10},
                                           {-0.42, 0.05},
                                           {-0.70, -0.15}})));
    painter.drawPath(smoothClosed(
        onGlobe(centre, radius,
                {{-0.30, 0.25}, {0.02, 0.22}, {0.10, 0.50}, {-0.05, 0.92}, {-0.28, 0.80}, {-0.36, 0.50}})));
    painter.drawPath(smoothClosed(onGlobe(centre, radius,
                                          {{0.30, -0.75},
                                           {0.80, -0.60},
                                           {1.05, -0.20},
                                           {0.75, 0.05},
                                           {0.85, 0.40},
                                           {0.55, 0.55},
                                           {0.40, 0.15},
                                           {0.22, -0.25}})));

    // Meridians as ellipses and parallels as straight chords.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xe0, 0xf4, 0xff, 150), 1));
    for (const double k : {0.35, 0.72})
        painter.drawEllipse(centre, radius * k, radius);
    painter.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    for (const double lat : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
        const double y = centre.y() + radius * lat;
        const double half = radius * std::sqrt(1.0 - lat * lat);
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x06, 0x1a, 0x50), 1.5));
    painter.drawPath(disc);
}

void drawComputer(QPainter& painter, QPointF base)
{
    const double x = base.x();
    const double y = base.y();
    const QPen outline(kOutline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QLinearGradient beige(0, y, 0, y + 130);
    beige.setColorAt(0.0, QColor(0xf6, 0xf0, 0xdc));
    beige.setColorAt(1.0, QColor(0xcc, 0xc2, 0xa0));

    // System unit lying flat, under the monitor.
    const QRectF unit(x - 66, y + 92, 132, 24);
    painter.setPen(outline);
    painter.setBrush(beige);
    painter.drawRoundedRect(unit, 3, 3);
    painter.setPen(QPen(QColor(0x8a, 0x80, 0x66), 1));
    painter.drawLine(QPointF(unit.left() + 4, unit.top() + 4), QPointF(unit.right() - 4, unit.top() + 4));
    painter.setPen(QPen(kOutline, 1.5));
    painter.setBrush(QColor(0x50, 0x4a, 0x40));
    painter.drawRect(QRectF(unit.left() + 12, unit.top() + 11, 34, 4)); // floppy slot
    painter.drawRect(QRectF(unit.left() + 54, unit.top() + 11, 34, 4));
    painter.setBrush(QColor(0x30, 0xff, 0x50));
    painter.drawEllipse(QPointF(unit.right() - 14, unit.top() + 13), 2.5, 2.5); // power light

    // Monitor stand.
    painter.setPen(outline);
    painter.setBrush(beige);
    QPolygonF neck;
    neck << QPointF(x - 16, y + 80) << QPointF(x + 16, y + 80) << QPointF(x + 26, y + 92)
         << QPointF(x - 26, y + 92);
    painter.drawPolygon(neck);

    // Monitor casing.
    const QRectF casing(x - 56, y - 2, 112, 84);
    painter.drawRoundedRect(casing, 7, 7);
    painter.setPen(QPen(QColor(0xff, 0xff, 0xf4), 1.5));
    painter.drawLine(QPointF(casing.left() + 6, casing.top() + 3),
                     QPointF(casing.right() - 6, casing.top() + 3));

    // Bezel and glass.
    const QRectF bezel(x - 47, y + 6, 94, 64);
    painter.setPen(QPen(kOutline, 1.5));
    painter.setBrush(QColor(0x8e, 0x86, 0x6c));
    painter.drawRoundedRect(bezel, 4, 4);
    const QRectF glass = bezel.adjusted(5, 5, -5, -5);
    QLinearGradient night(glass.topLeft(), glass.bottomLeft());
    night.setColorAt(0.0, QColor(0x18, 0x24, 0x48));
    night.setColorAt(1.0, QColor(0x04, 0x08, 0x18));
    painter.setBrush(night);
    painter.drawRoundedRect(glass, 3, 3);

    drawGlobe(painter, glass.center(), glass.height() / 2 - 2.5);

    // A soft reflection across the glass.
    painter.save();
    painter.setClipRect(glass);
    QPolygonF shine;
    shine << glass.topLeft() << glass.topLeft() + QPointF(30, 0) << glass.topLeft() + QPointF(0, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 50));
    painter.drawPolygon(shine);
    painter.restore();

    // Controls under the glass.
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(QColor(0x70, 0x68, 0x54));
    for (int i = 0; i < 3; ++i)
        painter.drawRect(QRectF(casing.right() - 34 + i * 9, casing.bottom() - 9, 6, 3));

    // Keyboard in front, seen slightly from above.
    QPolygonF keyboard;
    keyboard << QPointF(x - 62, y + 121) << QPointF(x + 62, y + 121) << QPointF(x + 72, y + 150)
             << QPointF(x - 72, y + 150);
    painter.setPen(outline);
    painter.setBrush(beige);
    painter.drawPolygon(keyboard);
    painter.setPen(QPen(QColor(0x6a, 0x62, 0x4c), 1));
    painter.setBrush(QColor(0xfa, 0xf6, 0xe8));
    for (int row = 0; row < 3; ++row) {
        const double top = y + 125 + row * 6;
        const double spread = 58 + (row + 0.5) * 2.4;
        const int keys = 14;
        const double step = spread * 2 / keys;
        for (int k = 0; k < keys; ++k) {
            const double left = x - spread + k * step;
            painter.drawRect(QRectF(left + 0.8, top, step - 1.6, 4.5));
        }
    }
    painter.drawRect(QRectF(x - 30, y + 125 + 3 * 6, 60, 4)); // space bar
}

QFont boldFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawCredits(QPainter& painter, const QRectF& area)
{
    const QFont nameFont = boldFont(QStringLiteral("Liberation Serif"), 42);
    const QFont smallFont = boldFont(QStringLiteral("Liberation Sans"), 13);
    if (QFontInfo(nameFont).family() != QLatin1String("Liberation Serif") ||
        QFontInfo(smallFont).family() != QLatin1String("Liberation Sans"))
        std::cerr << "warning: Liberation fonts not found, the text will look different\n";

    QStringList large, small;
    for (const char* line : author_picture::kLargeLines)
        large << QString::fromUtf8(line);
    for (const char* line : author_picture::kSmallLines)
        small << QString::fromUtf8(line);
    const QFontMetrics largeMetrics(nameFont);
    const QFontMetrics smallMetrics(smallFont);
    const int largeLine = largeMetrics.ascent() + 2;
    const int smallLine = smallMetrics.height() + 2;
    const int gap = 14;
    const double total = large.size() * largeLine + gap + small.size() * smallLine;
    double baseline = area.center().y() - total / 2;

    painter.setFont(nameFont);
    for (const QString& line : large) {
        baseline += largeLine;
        const double left = area.center().x() - largeMetrics.horizontalAdvance(line) / 2.0;
        painter.setPen(kFieldShadow);
        painter.drawText(QPointF(left + 2, baseline + 2), line);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left, baseline), line);
    }
    baseline += gap;
    painter.setFont(smallFont);
    for (const QString& line : small) {
        baseline += smallLine;
        const double left = area.center().x() - smallMetrics.horizontalAdvance(line) / 2.0;
        painter.setPen(kFieldShadow);
        painter.drawText(QPointF(left + 1, baseline + 1), line);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(left, baseline), line);
    }
}

QImage drawPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    drawBackground(painter);
    // The rightmost columns and bottom rows are hidden in the program; nothing goes there.
    const QRectF square(12, 12, 172, 172);
    drawBurstPanel(painter, square);
    // Drawn a little smaller than its natural size so the burst shows all round it.
    painter.save();
    painter.translate(square.center());
    painter.scale(0.84, 0.84);
    drawComputer(painter, QPointF(0, -76));
    painter.restore();
    drawCredits(painter, QRectF(square.right() + 8, 0, kWidth - 2 - square.right() - 8, kHeight - 4));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

// The layout is written by hand so every header field is exactly as wanted.
std::vector<std::uint8_t> encodeBmp(const QImage& image)
{
    std::vector<std::uint8_t> out;
    out.reserve(kFileBytes);

    out.push_back('B');
    out.push_back('M');
    put32(out, kFileBytes);
    put16(out, 0);
    put16(out, 0);
    put32(out, kHeaderBytes);

    put32(out, 40);
    put32(out, kWidth);
    put32(out, kHeight); // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // BI_RGB
    put32(out, kPixelBytes);
    put32(out, 3780); // 96 dpi
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);

    for (int y = kHeight - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3]);
        }
        for (int pad = kWidth * 3; pad < kRowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Text needs a GUI application, but no display is needed to draw into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.bmp\n";
        return 2;
    }
    const std::vector<std::uint8_t> bytes = encodeBmp(drawPicture());
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
