// The design's fonts: which face draws each, and its size at a zoom.
#pragma once

#include <QFont>

namespace platform {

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

// The font of a spec at the design's size, hinted as it is drawn at the zoom: a zoomed control lays out
// and paints its text in it, in design pixels under the zoom's scale, as a display scale does. A named
// family that is not installed is asked for by the name of the installed face that the system would draw
// in its place (Liberation Sans for Arial, Liberation Serif for Times New Roman), so that the result is the
// same and cheaper to find.
QFont designFont(FontSpec spec, int zoom = 100);

// A design font at a zoom: its pixel size times the zoom.
QFont zoomedFont(const QFont& design, int zoom);

// The font of a spec at a zoom: the design's pixel size times the zoom.
QFont font(FontSpec spec, int zoom = 100);

// Call before the application object exists: Qt is shown only the font families the windows draw
// with (the design's and the faces that stand in for them), where the system has them.
bool useDesignFontsOnly();

// Call once the application object exists: the font files built into the program, if any, join the font
// database. The browser build carries its faces this way, as a page has none of the system's fonts.
void addCarriedFonts();

} // namespace platform
