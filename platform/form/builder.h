// A window's design as data: tables of controls, built into widgets by one builder that keeps each
// control with its design row, so that a change of zoom lays the window out again from them.
#pragma once

#include "platform/design/twips.h"
#include "platform/look/colours.h"
#include "platform/look/fonts.h"

#include <QSize>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {

class TextLabel;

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

// The controls of one fixed-size window, each with the rectangle and font its design gives it.
class FormLayout {
public:
    // The window, its client area (the window itself, or its central widget) and the client's design size.
    FormLayout(QWidget* window, QWidget* client, int clientWidthTwips, int clientHeightTwips);

    // Creates the labels and squares as children of the client area, in table order, at the current zoom.
    void buildLabels(std::span<const LabelDesign> labels);
    void buildSquares(std::span<const SquareDesign> squares);

    // Places a control built elsewhere and keeps it laid out at every zoom; with a font, that too.
    void place(QWidget* control, TwipsRect rect, std::optional<FontSpec> font = std::nullopt);
    // A control whose place its parent decides (a menu bar), in the design's font at every zoom.
    void keepFont(QWidget* control, FontSpec font);

    // A label built from the tables, by its design name; a name the tables do not hold stops the
    // program at start-up, where a renamed control shows at once.
    TextLabel& label(std::string_view name) const;

    // Lays the window out at the program's current zoom: its client size, then every control kept.
    void applyZoom() const;

    QWidget* window() const { return m_window; }
    QWidget* client() const { return m_client; }
    QSize clientTwips() const { return m_clientTwips; }

private:
    struct Kept {
        QWidget* control; // a child of the window, which outlives this layout's use
        std::optional<TwipsRect> rect;
        std::optional<FontSpec> font;
        std::string_view name; // for labels from the tables
    };
    void layOut(const Kept& kept, int zoom) const;

    QWidget* m_window;
    QWidget* m_client;
    QSize m_clientTwips;
    std::vector<Kept> m_kept;
};

} // namespace platform
