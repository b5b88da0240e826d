// Colour roles, fonts and the classic look that the windows ask of the platform, in one place.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <cstdint>

namespace platform {

// The colours that the design takes from the platform's settings rather than fixing them.
enum class ColourRole { MenuText, ButtonText, WindowText, ActiveTitleBarText };

QColor colour(ColourRole role);

// A colour as the design states it: a fixed RGB value, a role, or nothing (transparent).
struct Paint {
    enum class Kind { None, Rgb, Role } kind = Kind::None;
    std::uint32_t rgb = 0;
    ColourRole role = ColourRole::WindowText;
};

constexpr Paint rgb(std::uint32_t value)
{
    return {Paint::Kind::Rgb, value, ColourRole::WindowText};
}
constexpr Paint role(ColourRole r)
{
    return {Paint::Kind::Role, 0, r};
}
constexpr Paint kTransparent{};

QColor toColor(Paint paint);

// A font as the design names it. Sizes are points at the design's 96 dpi, so that text keeps its
// proportion to the twip-based layout on every screen.
struct FontSpec {
    const char* family = nullptr; // nullptr: the platform's default dialog font
    double points = 0;
    int weight = 400;
};

constexpr FontSpec kDefaultFont{};

// The family of the platform's default dialog font.
QString dialogFontFamily();

// The font of a spec at a zoom: the design's pixel size times the zoom. A named family that is not installed
// is asked for by the name of the installed face that the system would draw in its place (Liberation Sans for
// Arial, Liberation Serif for Times New Roman), so that the result is the same and cheaper to find.
QFont font(FontSpec spec, int zoom = 100);

// Call before the application object exists: Qt is shown only the font families the windows draw
// with (the design's and the faces that stand in for them), where the system has them.
bool useDesignFontsOnly();

// The palette of a classic flat-faced desktop: grey 3D edges, black text.
QPalette classicPalette();

// Gives the running application the classic style, palette and default dialog font. The style's
// measures (menu bar and menu margins) follow the program's zoom.
void applyClassicLook();

// The default dialog font of the application at the current zoom, for what takes no font of its own
// (the menu bar and its menu).
void applyZoomedDefaultFont();

} // namespace platform
