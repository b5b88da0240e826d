// Painting of Surface.
#include "platform/widgets/surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

Surface::Surface(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted here
}

void Surface::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_colour);
}

} // namespace platform
