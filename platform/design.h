// A window's design as data: tables of controls, built into widgets by one builder.
#pragma once

#include "appearance.h"
#include "twips.h"

#include <span>
#include <string_view>

class QWidget;

namespace platform {

struct LabelDesign {
    const char* name = "";
    TwipsRect rect;
    FontSpec font = kDefaultFont;
    Paint background = kTransparent;
    bool border = false;
    Paint foreground = role(ColourRole::WindowText);
    std::u16string_view text;
    // A text that a keyboard user reads by moving to it; it draws no focus mark.
    bool takesFocus = false;
};

struct SquareDesign {
    const char* name = "";
    TwipsRect rect;
    std::uint32_t fill = 0;
    std::uint32_t outline = 0;
};

// Creates the labels and squares as children of the client area, in table order, at the current zoom.
void buildLabels(QWidget* client, std::span<const LabelDesign> labels);
void buildSquares(QWidget* client, std::span<const SquareDesign> squares);

// Gives the labels and squares built from these tables their rectangles and fonts at the current zoom.
void zoomLabels(QWidget* client, std::span<const LabelDesign> labels);
void zoomSquares(QWidget* client, std::span<const SquareDesign> squares);

} // namespace platform
