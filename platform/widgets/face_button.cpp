// Painting and keyboard handling of FaceButton.
#include "platform/widgets/face_button.h"

#include <QKeyEvent>
#include <QPainter>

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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void FaceButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Zoomed, the button is painted in design pixels with the zoom as the painter's scale, as a display
    // scale paints it: edges and focus mark in proportion, the caption drawn from its outlines.
    const ZoomedPainting zoomed(painter, *this);
    const QRect area = zoomed.rect();
    const bool sunken = isDown();
    drawBevel(painter, area, palette(), sunken, m_face);

    const int shift = sunken ? 1 : 0;
    const QFont caption = m_font.of(*this);
    painter.setFont(caption);
    painter.setPen(palette().color(QPalette::ButtonText));
    // Centred by hand: the single-line caption needs none of the general text layout.
    const QFontMetrics metrics(caption);
    const int x = (area.width() - metrics.horizontalAdvance(text())) / 2 + shift;
    const int y = (area.height() - metrics.height()) / 2 + metrics.ascent() + shift;
    painter.drawText(x, y, text());

    if (hasFocus()) {
        // The classic dotted focus rectangle, inside the edge.
        QPen pen(palette().color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(area.adjusted(3 + shift, 3 + shift, -4 + shift, -4 + shift));
    }
}

void FaceButton::drawBevel(QPainter& painter, const QRect& r, const QPalette& palette, bool sunken,
                           const QColor& face)
{
    // The classic two-pixel edge as nested filled rectangles, each leaving a one-pixel strip of the
    // one before it: outer bottom-right, outer top-left, inner bottom-right, inner top-left, face.
    // Raised, light falls from the top left; pressed, the shadow does.
    const QColor outerTopLeft = sunken ? palette.color(QPalette::Shadow) : palette.color(QPalette::Light);
    const QColor outerBottomRight = sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Shadow);
    const QColor innerTopLeft = sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::Button);
    const QColor innerBottomRight = sunken ? palette.color(QPalette::Button) : palette.color(QPalette::Dark);
    painter.fillRect(r, outerBottomRight);
    painter.fillRect(r.adjusted(0, 0, -1, -1), outerTopLeft);
    painter.fillRect(r.adjusted(1, 1, -1, -1), innerBottomRight);
    painter.fillRect(r.adjusted(1, 1, -2, -2), innerTopLeft);
    painter.fillRect(r.adjusted(2, 2, -2, -2), face);
}

} // namespace platform
