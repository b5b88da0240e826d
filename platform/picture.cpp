// Painting of Picture.
#include "picture.h"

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
    // The image is drawn unscaled from the top-left corner. A larger widget leaves the rest
    // unpainted, and a smaller one clips the image.
    painter.drawImage(QPoint(0, 0), m_image);
}

} // namespace platform
