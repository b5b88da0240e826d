// How the painted controls draw at the program's zoom: as a display scale draws them, in design pixels
// with the zoom as the painter's scale.
#pragma once

#include <QFont>
#include <QRect>

#include <optional>

class QPainter;
class QWidget;

namespace platform {

// The font of a control that draws text, as its design gives it: at the design's size for painting
// under the zoom's scale, and at the zoomed size as the widget's own font, for Qt's measures and for
// assistive technology. A control that is given only a widget font (one built outside a window's
// design, at the design's size) draws in that.
class DesignFont {
public:
    // Keeps the design font and gives the control its zoomed form.
    void set(QWidget& control, const QFont& design, int zoom);
    // The font to lay out and paint the control's text in.
    QFont of(const QWidget& control) const;

private:
    std::optional<QFont> m_design;
};

// Set up at the start of a paint event: scales the painter by the current zoom and gives the
// control's rectangle in the coordinates painted in.
class ZoomedPainting {
public:
    ZoomedPainting(QPainter& painter, const QWidget& control);

    int zoom() const { return m_zoom; }
    // The control's rectangle in design pixels, from the origin.
    QRect rect() const { return m_rect; }

private:
    int m_zoom;
    QRect m_rect;
};

} // namespace platform
