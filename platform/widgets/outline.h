// A one-pixel outline along the inside of a rectangle.
#pragma once

#include <QPainter>

namespace platform {

// Four fills: the same pixels as drawRect(rect.adjusted(0, 0, -1, -1)) with a thin pen, without
// stroking a path.
inline void drawOutline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

} // namespace platform
