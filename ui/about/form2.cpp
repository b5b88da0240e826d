// The About window, built from its design; it has no behaviour of its own.
#include "ui/about/form2.h"

#include "platform/form/window_kind.h"

namespace {

using platform::ColourRole;
using platform::LabelDesign;

constexpr int kClientWidth = 6510;
constexpr int kClientHeight = 1695;
constexpr std::uint32_t kBackground = 0xFFFFC0;

// The paragraph's own spellings ("ůdaje", "údaje.To", "sem") are the program's text and stay.
// clang-format off
constexpr std::array<LabelDesign, 2> kLabels{{
    {.name = "Label1", .rect = { 240,  120, 6015, 1335}, .font = {"Arial", 8.25, 700},
     .foreground = platform::role(ColourRole::ButtonText),
     .text = u"Druhá verze programu, stejně jako první, byla vytvořena mnou (Krastovic). Vylepšení první části "
             u"trvalo 1 den. Data v programu jsou na 99,9 % správná, ale protože chybička se vždy vloudí své opravy "
             u"mně pište na e-mail. Předem vám za tyto opravy děkuji. Jistě vás udivily rozdílné ůdaje v rozšířených "
             u"údajích a zakladních údajích.To je způsobeno rozdílnou literaturou, z které sem data čerpal.",
     .takesFocus = true},
    // Reaches 120 twips below the client area; the window's edge cuts that part off.
    {.name = "Label2", .rect = {4920, 1440, 1215,  375}, .font = {"Times New Roman", 9.75, 700},
     .foreground = platform::role(ColourRole::ButtonText), .text = u"Krastovic"},
}};
// clang-format on

} // namespace

Form2::Form2(QWidget* parent)
    : QWidget(parent)
    , m_layout(this, this, kClientWidth, kClientHeight)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("O programu"));
    platform::makeFixedWindow(m_layout, QColor::fromRgb(kBackground), true);
    m_layout.buildLabels(kLabels);
}
