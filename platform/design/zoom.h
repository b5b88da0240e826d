// The program-wide zoom: every window drawn at the design's size times a factor, in fixed steps.
#pragma once

#include <array>
#include <functional>
#include <optional>

class QKeyEvent;
class QRect;
class QSize;
class QWidget;

namespace platform {

// Percent of the design's size; the program starts at the first and never stores the zoom.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};

int zoomPercent();
// Only the steps above are zooms: anything else is a programming error, stopped in debug builds.
void setZoomPercent(int percent);

enum class ZoomCommand { In, Out, Reset };

// The command of a key press: Ctrl with plus, equals (plus without Shift on some layouts), minus or 0,
// on the main keys or the keypad. Anything else: none.
std::optional<ZoomCommand> zoomCommandFor(const QKeyEvent& key);

// Adds up a wheel's turns into whole notches of 120 units, the size of one click of a classic wheel.
// Touchpads, smooth-scrolling wheels and pinches send many small turns; each full notch, in either
// direction, is one zoom step, and what is left over waits for the next turn.
class WheelNotches {
public:
    // The notches completed by this turn: positive away from the user (zoom in), negative towards.
    int add(int angleDelta);
    // Forgets a part-turned notch, when the wheel turns without Ctrl.
    void reset() { m_rest = 0; }

private:
    int m_rest = 0;
};

inline constexpr int kWheelNotch = 120;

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

// Hands the zoom commands of the keys and Ctrl+wheel turns that reach the window (those its controls
// leave unused) to onCommand, one per key press or full wheel notch, and keeps them from going further.
void watchZoomKeys(QWidget* window, std::function<void(ZoomCommand)> onCommand);

// Whether the window, shown at zoom `from`, would fit into its screen's available area at zoom `to`.
bool fitsScreenAt(const QWidget& window, int from, int to);
// The same for a window of a size at zoom `from` whose frame adds `frame`, on a screen whose available
// area is `available`: the frame keeps its size, the window's own size follows the zoom.
bool fitsInto(QSize window, QSize frame, QSize available, int from, int to);

// Moves the window back into its screen's available area where its new size reaches past it.
void keepOnScreen(QWidget& window);

// A control's rectangle in design pixels, for painting with the zoom as the painter's scale.
QRect designRect(const QRect& zoomed, int percent);

} // namespace platform
