// The builder that turns design tables into widgets, and lays them out again at each zoom.
#include "platform/form/builder.h"

#include "platform/design/text.h"
#include "platform/design/zoom.h"
#include "platform/form/window_kind.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/square.h"
#include "platform/widgets/text_label.h"

#include <QtGlobal>

namespace platform {

// Stores the window, the client and the client's design size in twips, and builds nothing.
// makeFixedWindow and applyZoom read the size back to fix the client at each zoom.
FormLayout::FormLayout(QWidget* window, QWidget* client, int clientWidthTwips, int clientHeightTwips)
    : m_window(window)
    , m_client(client)
    , m_clientTwips(clientWidthTwips, clientHeightTwips)
{
}

void FormLayout::buildLabels(std::span<const LabelDesign> labels)
{
    for (const LabelDesign& d : labels) {
        auto* label = new TextLabel(m_client);
        label->setObjectName(QString::fromLatin1(d.name));
        // The label is kept and laid out before its colours and text are set, so it already has
        // its geometry. The kept name views the table's characters, so the table's name strings
        // must outlive this layout.
        m_kept.push_back({label, d.rect, d.font, d.name});
        layOut(m_kept.back(), zoomPercent());
        // A palette of its own only where a colour differs from the inherited one: each costs a
        // palette resolution now and at every change of the parent's palette.
        QPalette palette = label->palette();
        bool ownColours = false;
        // A role changes only when the wanted colour differs from the inherited one. When nothing
        // differs, the label keeps the palette it inherits.
        const auto use = [&](QPalette::ColorRole colourRole, const QColor& wanted) {
            if (palette.color(colourRole) != wanted) {
                palette.setColor(colourRole, wanted);
                ownColours = true;
            }
        };
        use(QPalette::WindowText, toColor(d.foreground));
        // A background of kind None leaves the label unfilled, so its parent shows through. Any
        // other kind turns auto-fill on, even when it matches the inherited Window colour.
        if (d.background.kind != Paint::Kind::None) {
            use(QPalette::Window, toColor(d.background));
            label->setAutoFillBackground(true);
        }
        if (ownColours)
            label->setPalette(palette);
        label->setBordered(d.border);
        label->setText(toQString(d.text));
        if (d.takesFocus)
            label->setFocusPolicy(Qt::StrongFocus);
    }
}

void FormLayout::buildSquares(std::span<const SquareDesign> squares)
{
    for (const SquareDesign& d : squares) {
        auto* square = new Square(m_client);
        square->setObjectName(QString::fromLatin1(d.name));
        // Squares are kept without a font, so layOut only sets their geometry.
        m_kept.push_back({square, d.rect, std::nullopt, d.name});
        layOut(m_kept.back(), zoomPercent());
        square->setFill(QColor::fromRgb(d.fill));
        square->setOutline(QColor::fromRgb(d.outline));
    }
}

void FormLayout::place(QWidget* control, TwipsRect rect, std::optional<FontSpec> font)
{
    // Controls placed here have an empty name, so label() never returns them.
    m_kept.push_back({control, rect, font, {}});
    layOut(m_kept.back(), zoomPercent());
}

void FormLayout::keepFont(QWidget* control, FontSpec font)
{
    // With no rectangle kept, layOut leaves the position to the parent and sets only the font.
    m_kept.push_back({control, std::nullopt, font, {}});
    layOut(m_kept.back(), zoomPercent());
}

TextLabel& FormLayout::label(std::string_view name) const
{
    // Searches in build order, so with duplicate names the first TextLabel wins. A square or
    // placed control with the same name is passed over.
    for (const Kept& kept : m_kept) {
        if (kept.name == name)
            if (auto* label = qobject_cast<TextLabel*>(kept.control))
                return *label;
    }
    // qFatal does not return, so no reference ever has to be made up for a missing name.
    qFatal("No label %.*s in the window's design", int(name.size()), name.data());
}

void FormLayout::applyZoom() const
{
    // The client is fixed at the new size first, then each kept control is placed inside it.
    fixClientSize(m_window, m_client, m_clientTwips.width(), m_clientTwips.height());
    const int zoom = zoomPercent();
    for (const Kept& kept : m_kept)
        layOut(kept, zoom);
}

void FormLayout::layOut(const Kept& kept, int zoom) const
{
    if (kept.rect)
        kept.control->setGeometry(toPixels(*kept.rect, zoom));
    if (!kept.font)
        return;
    // The painted controls with text draw it in the design's size under the zoom's scale.
    if (auto* label = qobject_cast<TextLabel*>(kept.control))
        label->setDesignFont(designFont(*kept.font, zoom), zoom);
    else if (auto* button = qobject_cast<FaceButton*>(kept.control))
        button->setDesignFont(designFont(*kept.font, zoom), zoom);
    else
        kept.control->setFont(font(*kept.font, zoom));
}

} // namespace platform
