// Which installed font families Qt gets to know about.
#pragma once

#include <vector>

namespace platform {

// Families that stand in for one another: the program draws with whichever of them is installed.
using FamilyGroup = std::vector<const char*>;

// Call before the application object exists. Where Qt takes its fonts from fontconfig, this process
// is shown only the faces of these families, provided every group has an installed face; otherwise
// nothing changes. The system's and the user's fontconfig settings (rendering, substitutions) still
// apply. Returns whether the list was narrowed.
bool limitFontsTo(const std::vector<FamilyGroup>& groups);

} // namespace platform
