// The zoom's scale and design font for the painted controls.
#include "platform/widgets/zoomed_painting.h"

#include "platform/design/zoom.h"
#include "platform/look/fonts.h"

#include <QPainter>
#include <QWidget>

namespace platform {

void DesignFont::set(QWidget& control, const QFont& design, int zoom)
{
    m_design = design;
    control.setFont(zoomedFont(design, zoom));
}

QFont DesignFont::of(const QWidget& control) const
{
    return m_design ? *m_design : control.font();
}

ZoomedPainting::ZoomedPainting(QPainter& painter, const QWidget& control)
    : m_zoom(zoomPercent())
    , m_rect(control.rect())
{
    if (m_zoom == 100)
        return;
    painter.scale(zoomFactor(m_zoom), zoomFactor(m_zoom));
    m_rect = designRect(control.rect(), m_zoom);
}

} // namespace platform
