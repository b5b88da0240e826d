// The About window, built from its design; it has no behaviour of its own.
#include "ui/about/form2.h"

#include "platform/form/window_kind.h"
#include "ui/about/form2_design.h"

Form2::Form2(QWidget* parent)
    : QWidget(parent)
    , m_layout(this, this, form2::kClientWidth, form2::kClientHeight)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("O programu"));
    platform::makeFixedWindow(m_layout, QColor::fromRgb(form2::kBackground), true);
    m_layout.buildLabels(form2::kLabels);
}
