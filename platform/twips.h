// Design lengths in twips and their conversion to Qt's device-independent pixels.
#pragma once

#include <QRect>

namespace platform {

// 15 twips make one pixel at 96 dpi; Qt's device-independent pixels scale that on high-DPI screens.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr QRect toPixels(TwipsRect r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

} // namespace platform
