// Design lengths in twips and their conversion to Qt's device-independent pixels, at a zoom.
#pragma once

#include "platform/design/zoom.h"

#include <QRect>

namespace platform {

// 15 twips make one pixel at 96 dpi; Qt's device-independent pixels scale that on high-DPI screens,
// and the program's zoom multiplies with it.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips, int zoom = 100)
{
    return zoomedPixels(twips / kTwipsPerPixel, zoom);
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The edges are zoomed, not the size: two controls that share an edge share it at every zoom.
constexpr QRect toPixels(TwipsRect r, int zoom = 100)
{
    const int left = twipsToPixels(r.left, zoom);
    const int top = twipsToPixels(r.top, zoom);
    return QRect(left, top, twipsToPixels(r.left + r.width, zoom) - left,
                 twipsToPixels(r.top + r.height, zoom) - top);
}

} // namespace platform
