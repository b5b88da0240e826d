// The fixed, read-only table of the 106 elements.
#pragma once

#include "catalogue/element_record.h"

#include <span>
#include <string_view>

class ElementCatalogue {
public:
    // All records in ascending proton number.
    static std::span<const ElementRecord> records();
    // The record shown by the named button, or nullptr when no button bears that name.
    static const ElementRecord* findByButton(std::string_view buttonName);
};
