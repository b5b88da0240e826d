// Prints, from the main window's design and the catalogue, where each element button and each of the
// nine selection labels lies in the client area (pixels) and each button's face colour, for the tests
// that look at a running program from outside, such as the Windows build under Wine.
// Lines: "button NAME x y width height RRGGBB" and "label NAME x y width height".
#include "catalogue/element_catalogue.h"
#include "ui/main/form1_design.h"

#include <algorithm>
#include <cstdio>
#include <string>

int main()
{
    for (const ElementRecord& r : ElementCatalogue::records()) {
        const QRect rect = platform::toPixels(form1::buttonRect(r.gridRow, r.gridColumn));
        const auto category =
            std::find_if(form1::kCategories.begin(), form1::kCategories.end(),
                         [&r](const form1::CategoryDesign& c) { return c.category == r.category; });
        std::printf("button %s %d %d %d %d %06X\n", std::string(r.buttonName).c_str(), rect.x(), rect.y(),
                    rect.width(), rect.height(), category->colour);
    }
    for (const form1::Target& target : form1::kSelectionTargets) {
        const auto label = std::find_if(
            form1::kLabels.begin(), form1::kLabels.end(),
            [&target](const platform::LabelDesign& l) { return std::string_view(l.name) == target.label; });
        const QRect rect = platform::toPixels(label->rect);
        std::printf("label %s %d %d %d %d\n", target.label, rect.x(), rect.y(), rect.width(), rect.height());
    }
    return 0;
}
