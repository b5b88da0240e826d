// Writes the application icon: one 32 x 32, 16-colour image in an .ico file.
// Usage: gen_icon OUTPUT.ico

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

constexpr int kSize = 32;

// Indices into the standard 16-colour Windows palette.
enum Colour : std::uint8_t {
    Black = 0,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

using Canvas = std::array<std::array<std::uint8_t, kSize>, kSize>; // [row][column]

struct Point {
    double x;
    double y;
};

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
    t = std::fmax(0.0, std::fmin(1.0, t));
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// A stick is a thick line; pixels whose centre lies within half the width are painted.
void drawStick(Canvas& canvas, Point a, Point b, double width, std::uint8_t colour)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (distanceToSegment({x + 0.5, y + 0.5}, a, b) <= width / 2.0)
                canvas[y][x] = colour;
        }
    }
}

// Two parallel sticks, as a chemist draws a double bond: a band either side of the
// centre line with a clear gap between them.
void drawDoubleStick(Canvas& canvas, Point a, Point b, double gapHalf, double outerHalf, std::uint8_t colour)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double d = distanceToSegment({x + 0.5, y + 0.5}, a, b);
            if (d > gapHalf && d <= outerHalf)
                canvas[y][x] = colour;
        }
    }
}

bool insideDisc(int x, int y, Point centre, double radius)
{
    const double dx = x + 0.5 - centre.x;
    const double dy = y + 0.5 - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

// A ball: one-pixel dark outline, body colour, a dithered ring easing into a
// lighter centre, and a white glint in the middle. The centre sits on a pixel
// corner so the ball is symmetric.
void drawBall(Canvas& canvas, Point centre, double radius, double lightRadius, double ringRadius,
              std::uint8_t body)
{
    const auto inside = [&](int x, int y) { return insideDisc(x, y, centre, radius); };
    // Dither mirrored about the centre, so the ball stays symmetric.
    const auto checker = [&](int x, int y) {
        const int cx = static_cast<int>(centre.x);
        const int cy = static_cast<int>(centre.y);
        const int ix = x < cx ? cx - 1 - x : x - cx;
        const int iy = y < cy ? cy - 1 - y : y - cy;
        return (ix + iy) % 2 == 1;
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            std::uint8_t colour = body;
            if (edge)
                colour = Black;
            else if (insideDisc(x, y, centre, 1.0))
                colour = White;
            else if (insideDisc(x, y, centre, lightRadius))
                colour = Silver;
            else if (insideDisc(x, y, centre, ringRadius) && checker(x, y))
                colour = Silver;
            canvas[y][x] = colour;
        }
    }
}

Canvas drawMolecule()
{
    Canvas canvas;
    for (auto& row : canvas)
        row.fill(White);

    const Point centre{12.0, 16.0};
    const Point upper{23.0, 6.0};
    const Point lower{23.0, 26.0};

    drawStick(canvas, {2.0, 16.0}, centre, 2.0, Gray);
    drawDoubleStick(canvas, centre, upper, 0.5, 1.9, Gray);
    drawDoubleStick(canvas, centre, lower, 0.5, 1.9, Gray);

    drawBall(canvas, upper, 5.0, 1.6, 2.6, Gray);
    drawBall(canvas, lower, 5.0, 1.6, 2.6, Gray);
    drawBall(canvas, centre, 6.0, 3.0, 3.0, Purple);
    return canvas;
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

std::vector<std::uint8_t> encodeIco(const Canvas& canvas)
{
    constexpr unsigned kXorRowBytes = (kSize * 4 + 31) / 32 * 4;
    constexpr unsigned kAndRowBytes = (kSize + 31) / 32 * 4;
    constexpr unsigned kInfoSize = 40;
    constexpr unsigned kPaletteBytes = 16 * 4;
    constexpr unsigned kPixelBytes = (kXorRowBytes + kAndRowBytes) * kSize;
    constexpr unsigned kImageBytes = kInfoSize + kPaletteBytes + kPixelBytes;
    constexpr unsigned kImageOffset = 6 + 16;

    std::vector<std::uint8_t> out;

    // ICONDIR
    put16(out, 0);
    put16(out, 1); // type: icon
    put16(out, 1); // one image

    // ICONDIRENTRY
    out.push_back(kSize);
    out.push_back(kSize);
    out.push_back(16); // colours
    out.push_back(0);
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, kImageBytes);
    put32(out, kImageOffset);

    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask together.
    put32(out, kInfoSize);
    put32(out, kSize);
    put32(out, kSize * 2);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // BI_RGB
    put32(out, kPixelBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    for (const std::uint32_t rgb : kPalette) {
        out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
        out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
        out.push_back(0);
    }

    // Colour bitmap, bottom row first, left pixel in the high nibble.
    for (int y = kSize - 1; y >= 0; --y) {
        unsigned written = 0;
        for (int x = 0; x < kSize; x += 2) {
            out.push_back(static_cast<std::uint8_t>((canvas[y][x] << 4) | canvas[y][x + 1]));
            ++written;
        }
        for (; written < kXorRowBytes; ++written)
            out.push_back(0);
    }

    // Mask all zero: every pixel opaque.
    for (unsigned i = 0; i < kAndRowBytes * kSize; ++i)
        out.push_back(0);

    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.ico\n";
        return 2;
    }
    const std::vector<std::uint8_t> bytes = encodeIco(drawMolecule());
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
