// Painting of Square.
#include "platform/widgets/square.h"

#include "platform/widgets/outline.h"
#include "platform/widgets/zoomed_painting.h"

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
    const ZoomedPainting zoomed(painter, *this);
    drawOutline(painter, zoomed.rect(), m_outline);
}

} // namespace platform
