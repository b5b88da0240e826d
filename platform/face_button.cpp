// Painting and keyboard handling of FaceButton.
#include "face_button.h"

#include "zoom.h"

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
    const bool sunken = isDown();
    // The edge and the focus mark are drawn in design pixels and scaled, as a display scale draws them;
    // the caption in the zoomed font at the button's own pixels.
    const int zoom = zoomPercent();
    const QRect design = zoom == 100 ? rect() : designRect(rect(), zoom);
    const QTransform scaled = QTransform::fromScale(zoomFactor(zoom), zoomFactor(zoom));
    if (zoom != 100)
        painter.setTransform(scaled);
    drawBevel(painter, design, palette(), sunken, m_face);
    if (zoom != 100)
        painter.resetTransform();

    const int shift = sunken ? zoomedPixels(1, zoom) : 0;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    // Centred by hand: the single-line caption needs none of the general text layout.
    const QFontMetrics metrics = fontMetrics();
    const int x = (width() - metrics.horizontalAdvance(text())) / 2 + shift;
    const int y = (height() - metrics.height()) / 2 + metrics.ascent() + shift;
    painter.drawText(x, y, text());

    if (hasFocus()) {
        // The classic dotted focus rectangle, inside the edge.
        if (zoom != 100)
            painter.setTransform(scaled);
        const int s = sunken ? 1 : 0;
        QPen pen(palette().color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(design.adjusted(3 + s, 3 + s, -4 + s, -4 + s));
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
