// The program-wide zoom: every window drawn at the design's size times a factor, in fixed steps.
#pragma once

#include <array>
#include <functional>
#include <optional>

class QEvent;
class QFont;
class QRect;
class QWidget;

namespace platform {

// Percent of the design's size; the program starts at the first and never stores the zoom.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};

int zoomPercent();
void setZoomPercent(int percent);

enum class ZoomCommand { In, Out, Reset };

// The command of a key press or wheel turn: Ctrl with plus, equals (plus without Shift on some layouts),
// minus or 0, on the main keys or the keypad; Ctrl with the wheel. Anything else: none.
std::optional<ZoomCommand> zoomCommandFor(const QEvent& event);

// The step that a command leads to from the current one; at either end the same step.
int zoomStep(int percent, ZoomCommand command);

// A design length in pixels at a zoom: rectangles scale their edges, so that controls that touch or
// overlap by a pixel at the design's size do so in proportion at every zoom.
constexpr int zoomedPixels(int designPixels, int percent)
{
    return percent == 100 ? designPixels : (designPixels * percent * 2 + 100) / 200; // to the nearest
}

// A factor for painting in design pixels on a zoomed control.
constexpr double zoomFactor(int percent)
{
    return percent / 100.0;
}

// Hands the zoom commands of the keys and wheel turns that reach the window (those its controls leave
// unused) to onCommand, and keeps them from going further.
void watchZoomKeys(QWidget* window, std::function<void(ZoomCommand)> onCommand);

// Whether the window, shown at zoom `from`, would fit into its screen's available area at zoom `to`.
bool fitsScreenAt(const QWidget& window, int from, int to);

// Moves the window back into its screen's available area where its new size reaches past it.
void keepOnScreen(QWidget& window);

// A control's rectangle in design pixels, for painting with the zoom as the painter's scale.
QRect designRect(const QRect& zoomed, int percent);

// The font that a zoomed font was made from: zoomed controls lay out and paint their text in it, in
// design pixels under the zoom's scale, as a display scale does.
QFont designFont(const QFont& zoomed, int percent);

} // namespace platform
