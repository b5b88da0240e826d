// The About window's design: its size, background and its two labels.
#pragma once

#include "platform/form/builder.h"

#include <array>

namespace form2 {

using platform::ColourRole;
using platform::LabelDesign;

inline constexpr int kClientWidth = 6510;
inline constexpr int kClientHeight = 1695;
inline constexpr std::uint32_t kBackground = 0xFFFFC0;

// The paragraph's own spellings ("ůdaje", "údaje.To", "sem") are the program's text and stay.
// clang-format off
inline constexpr std::array<LabelDesign, 2> kLabels{{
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

} // namespace form2
