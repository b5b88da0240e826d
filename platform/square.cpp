// Painting of Square.
#include "square.h"

#include "outline.h"
#include "zoom.h"

#include <QPainter>

namespace platform {

Square::Square(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Square::setFill(const QColor& fill)
{
    m_fill = fill;
    update();
}

void Square::setOutline(const QColor& outline)
{
    m_outline = outline;
    update();
}

void Square::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (!m_outline.isValid())
        return;
    // The outline is a design pixel wide, scaled with the zoom.
    const int zoom = zoomPercent();
    if (zoom == 100) {
        drawOutline(painter, rect(), m_outline);
        return;
    }
    painter.scale(zoomFactor(zoom), zoomFactor(zoom));
    drawOutline(painter, designRect(rect(), zoom), m_outline);
}

} // namespace platform
