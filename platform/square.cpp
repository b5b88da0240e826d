// Painting of Square.
#include "square.h"

#include "outline.h"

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
    if (m_outline.isValid())
        drawOutline(painter, rect(), m_outline);
}

} // namespace platform
