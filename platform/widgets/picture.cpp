// Painting of Picture.
#include "platform/widgets/picture.h"

#include "platform/widgets/zoomed_painting.h"

#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Zoomed, the picture's pixels grow as a display scale grows them: each drawn as a block.
    [[maybe_unused]] const ZoomedPainting zoomed(painter, *this);
    painter.drawImage(QPoint(0, 0), m_image);
}

} // namespace platform
