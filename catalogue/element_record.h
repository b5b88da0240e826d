// One element of the periodic table as the program shows it.
#pragma once

#include <string_view>

enum class ElementCategory {
    Hydrogen,
    AlkaliMetal,
    AlkalineEarthMetal,
    Metal,
    Lanthanoid,
    Actinoid,
    Chalcogen,
    Halogen,
    NobleGas,
    Other,
};

// Display texts are UTF-16 so that the windows take them without conversion.
struct ElementRecord {
    std::string_view buttonName;
    int gridRow = 0;
    int gridColumn = 0;
    ElementCategory category = ElementCategory::Other;
    int protonNumber = 0;
    std::u16string_view czechName;
    std::u16string_view latinName;
    std::u16string_view symbol;
    std::u16string_view oxidationNumbers;
    std::u16string_view meltingPoint;
    std::u16string_view boilingPoint;
    std::u16string_view discoveryYear;
    std::u16string_view description;
};
