// The main window's design: its own properties, the category colours and every fixed control.
#pragma once

#include "catalogue/element_record.h"
#include "platform/form/builder.h"

#include <array>

namespace form1 {

using platform::ColourRole;
using platform::FontSpec;
using platform::LabelDesign;
using platform::rgb;
using platform::role;
using platform::SquareDesign;

inline constexpr char16_t kCaption[] = u"Lumivar";
inline constexpr int kClientWidth = 12825;
inline constexpr int kClientHeight = 7875;
inline constexpr std::uint32_t kBackground = 0xFFFFFF;

inline constexpr FontSpec kArialBold{"Arial", 9.75, 700};
inline constexpr FontSpec kArialBoldSmall{"Arial", 8.25, 700};
inline constexpr FontSpec kArialBoldLegend{"Arial", 12, 700};
inline constexpr FontSpec kTimesBold{"Times New Roman", 9.75, 700};
inline constexpr FontSpec kTimes{"Times New Roman", 9.75, 400};

// Element buttons: the place follows from the record's grid cell; the face from its category.
inline constexpr int kButtonSize = 495;
inline constexpr int kButtonPitch = 480;

constexpr platform::TwipsRect buttonRect(int gridRow, int gridColumn)
{
    // The lanthanoid and actinoid rows are set 120 lower than the plain rule gives.
    const int top = (gridRow <= 7 ? 360 : 480) + kButtonPitch * (gridRow - 1);
    return {120 + kButtonPitch * (gridColumn - 1), top, kButtonSize, kButtonSize};
}

struct CategoryDesign {
    ElementCategory category;
    std::uint32_t colour;
    std::u16string_view spokenName; // read to screen-reader users, since colour must not be the only cue
};

// clang-format off
inline constexpr std::array<CategoryDesign, 10> kCategories{{
    {ElementCategory::Hydrogen,           0xFFFFFF, u"Vodík"},
    {ElementCategory::AlkaliMetal,        0x80FFFF, u"Alkalické kovy"},
    {ElementCategory::AlkalineEarthMetal, 0xC0FFC0, u"Kovy alkalických zemin"},
    {ElementCategory::Metal,              0xFFFFC0, u"Kovy"},
    {ElementCategory::Lanthanoid,         0x0000FF, u"Lanthanoidy"},
    {ElementCategory::Actinoid,           0xC0C0FF, u"Aktinoidy"},
    {ElementCategory::Chalcogen,          0x00C000, u"Chalkogeny"},
    {ElementCategory::Halogen,            0xFFC0C0, u"Halogeny"},
    {ElementCategory::NobleGas,           0xFF8080, u"Vzácné plyny"},
    {ElementCategory::Other,              0xE0E0E0, u"Ostatní prvky"},
}};

inline constexpr auto kValueBox   = rgb(0xFFFFFF);
inline constexpr auto kText       = role(ColourRole::WindowText);
inline constexpr auto kMenuText   = role(ColourRole::MenuText);
inline constexpr auto kTitleText  = role(ColourRole::ActiveTitleBarText);

inline constexpr std::array<LabelDesign, 27> kLabels{{
    // Information panel: heading, then per row its caption and its value box.
    {.name = "Label27", .rect = {10320,  240,  1215,  255},                                                              .text = u"Základní ůdaje"},
    {.name = "Label15", .rect = { 9240,  600,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Český název"},
    {.name = "Label9",  .rect = { 9240,  840,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Latinský název"},
    {.name = "Label10", .rect = { 9240, 1080,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Značka"},
    {.name = "Label11", .rect = { 9240, 1320,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Z"},
    {.name = "Label12", .rect = { 9240, 1560,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Oxidační číslo"},
    {.name = "Label13", .rect = { 9240, 1800,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Teplota tání"},
    {.name = "Label14", .rect = { 9240, 2040,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Teplota varu "},
    {.name = "Label16", .rect = { 9240, 2280,  1335,  255}, .font = kTimesBold,                      .foreground = kMenuText, .text = u"Rok objevu"},
    {.name = "Label1",  .rect = {10800,  600,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label2",  .rect = {10800,  840,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label3",  .rect = {10800, 1080,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label4",  .rect = {10800, 1320,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label5",  .rect = {10800, 1560,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label6",  .rect = {10800, 1800,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label7",  .rect = {10800, 2040,  1455,  255},                     .background = kValueBox, .border = true, .text = u""},
    {.name = "Label8",  .rect = {10800, 2280,  1455,  255}, .font = kTimes,     .background = kValueBox, .border = true, .text = u""},
    // Legend texts, beside their squares.
    {.name = "Label18", .rect = { 8520, 3480,  1575,  255}, .font = kArialBoldLegend,                                    .text = u"Lanthanoidy"},
    {.name = "Label19", .rect = { 8520, 3840,  1575,  255}, .font = kArialBoldLegend,                                    .text = u"Aktinoidy"},
    {.name = "Label20", .rect = { 8520, 4200,  1695,  255}, .font = kArialBoldLegend,                                    .text = u"Alkalické kovy"},
    {.name = "Label21", .rect = { 8520, 4560,  2055,  255}, .font = kArialBoldLegend,                                    .text = u"Kovy alk. zemin"},
    {.name = "Label22", .rect = {11040, 3480,  1575,  255}, .font = kArialBoldLegend,                                    .text = u"Vzácné plyny"},
    {.name = "Label23", .rect = {11040, 3840,  1575,  255}, .font = kArialBoldLegend,                                    .text = u"Halogeny"},
    {.name = "Label24", .rect = {11040, 4200,  1575,  255}, .font = kArialBoldLegend,                                    .text = u"Chalkogeny"},
    {.name = "Label25", .rect = {11040, 4560,  1575,  255}, .font = kArialBoldLegend,                                    .text = u"Kovy"},
    // Description area.
    {.name = "Label26", .rect = {  360, 5400,  1335,  255},                                                              .text = u"Rozšířené údaje"},
    {.name = "Label17", .rect = {  360, 5760, 11055, 1935},                     .background = kTitleText, .text = u""},
}};

// Legend squares; each also carries #0000C0, drawn as a thin outline.
inline constexpr std::array<SquareDesign, 8> kSquares{{
    {.name = "Shape1", .rect = { 8160, 3480, 255, 255}, .fill = 0x0000FF, .outline = 0x0000C0},
    {.name = "Shape2", .rect = { 8160, 3840, 255, 255}, .fill = 0xC0C0FF, .outline = 0x0000C0},
    {.name = "Shape3", .rect = { 8160, 4200, 255, 255}, .fill = 0x80FFFF, .outline = 0x0000C0},
    {.name = "Shape4", .rect = { 8160, 4560, 255, 255}, .fill = 0xC0FFC0, .outline = 0x0000C0},
    {.name = "Shape5", .rect = {10680, 3480, 255, 255}, .fill = 0xFF8080, .outline = 0x0000C0},
    {.name = "Shape6", .rect = {10680, 3840, 255, 255}, .fill = 0xFFC0C0, .outline = 0x0000C0},
    {.name = "Shape7", .rect = {10680, 4200, 255, 255}, .fill = 0x00C000, .outline = 0x0000C0},
    {.name = "Shape8", .rect = {10680, 4560, 255, 255}, .fill = 0xFFFFC0, .outline = 0x0000C0},
}};
// clang-format on

// What element selection writes, in the order it writes it.
enum class Field {
    Description,
    CzechName,
    LatinName,
    Symbol,
    ProtonNumber,
    Oxidation,
    Melting,
    Boiling,
    Year
};

struct Target {
    const char* label;
    Field field;
    const char* caption; // the label that captions the value, read before it
    const char* spoken;  // said before the value when a selection is announced; none: the value alone
};

inline constexpr std::array<Target, 9> kSelectionTargets{{
    {"Label17", Field::Description, "Label26", ""},
    {"Label1", Field::CzechName, "Label15", ""},
    {"Label2", Field::LatinName, "Label9", "latinský název"},
    {"Label3", Field::Symbol, "Label10", ""},
    {"Label4", Field::ProtonNumber, "Label11", "protonové číslo"},
    {"Label5", Field::Oxidation, "Label12", "oxidační číslo"},
    {"Label6", Field::Melting, "Label13", "teplota tání"},
    {"Label7", Field::Boiling, "Label14", "teplota varu"},
    {"Label8", Field::Year, "Label16", "rok objevu"},
}};

// Spoken for a value that is "-" or empty, and for the shown element on its button.
inline constexpr char kSpokenNoValue[] = "bez údaje";
inline constexpr char kSpokenNoDescription[] = "Bez rozšířených údajů.";
inline constexpr char kSpokenShown[] = "Zobrazený prvek";

} // namespace form1
