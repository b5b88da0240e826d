// A push button whose whole face is painted in one colour, with the classic raised edge,
// pressed look and dotted focus mark.
#pragma once

#include "platform/widgets/zoomed_painting.h"

#include <QAbstractButton>

namespace platform {

class FaceButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FaceButton(QWidget* parent = nullptr);

    void setFaceColour(const QColor& colour);
    QColor faceColour() const { return m_face; }

    // The caption's font at the design's size; the button shows it at the given zoom.
    void setDesignFont(const QFont& design, int zoom) { m_font.set(*this, design, zoom); }

    QSize sizeHint() const override;

    // The raised or pressed edge of a push button around a face of one colour, filling r.
    static void drawBevel(QPainter& painter, const QRect& r, const QPalette& palette, bool sunken,
                          const QColor& face);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_face;
    DesignFont m_font;
};

} // namespace platform
