// Painting and keyboard handling of FaceButton.
#include "face_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

FaceButton::FaceButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void FaceButton::setFaceColour(const QColor& colour)
{
    m_face = colour;
    update();
}

QSize FaceButton::sizeHint() const
{
    return size();
}

void FaceButton::keyPressEvent(QKeyEvent* event)
{
    // Space is handled by QAbstractButton (press on key down, click on release); a push button
    // with the focus also takes Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void FaceButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool sunken = isDown();
    const QBrush face(m_face);
    qDrawWinButton(&painter, rect(), palette(), sunken, &face);

    const int shift = sunken ? 1 : 0;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    // Centred by hand: the single-line caption needs none of the general text layout.
    const QFontMetrics metrics = fontMetrics();
    const int x = (width() - metrics.horizontalAdvance(text())) / 2 + shift;
    const int y = (height() - metrics.height()) / 2 + metrics.ascent() + shift;
    painter.drawText(x, y, text());

    if (hasFocus()) {
        // The classic dotted focus rectangle, inside the edge.
        QPen pen(palette().color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(3 + shift, 3 + shift, -4 + shift, -4 + shift));
    }
}

} // namespace platform
