// The builder that turns design tables into widgets.
#include "design.h"

#include "square.h"
#include "text.h"
#include "text_label.h"

namespace platform {

// Each label is named after its design entry so that zoomLabels can find it again; geometry and
// font use the zoom current at build time, e.g. a left edge of 150 twips is 10 pixels at 100% and
// 13 at 125%.
void buildLabels(QWidget* client, std::span<const LabelDesign> labels)
{
    for (const LabelDesign& d : labels) {
        auto* label = new TextLabel(client);
        label->setObjectName(QString::fromLatin1(d.name));
        label->setGeometry(toPixels(d.rect, zoomPercent()));
        label->setFont(font(d.font, zoomPercent()));
        // A palette of its own only where a colour differs from the inherited one: each costs a
        // palette resolution now and at every change of the parent's palette.
        QPalette palette = label->palette();
        // Set by use when any role differs, so that otherwise the label keeps inheriting its
        // parent's palette.
        bool ownColours = false;
        const auto use = [&](QPalette::ColorRole colourRole, const QColor& wanted) {
            if (palette.color(colourRole) != wanted) {
                palette.setColor(colourRole, wanted);
                ownColours = true;
            }
        };
        use(QPalette::WindowText, toColor(d.foreground));
        // A background of kind None leaves the label unfilled, so the parent shows through.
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

// Squares take fixed RGB fill and outline colours, never colour roles.
void buildSquares(QWidget* client, std::span<const SquareDesign> squares)
{
    for (const SquareDesign& d : squares) {
        auto* square = new Square(client);
        square->setObjectName(QString::fromLatin1(d.name));
        square->setGeometry(toPixels(d.rect, zoomPercent()));
        square->setFill(QColor::fromRgb(d.fill));
        square->setOutline(QColor::fromRgb(d.outline));
    }
}

// Finds each label among the client's direct children by the name buildLabels gave it, so the
// table must be the one the labels were built from.
void zoomLabels(QWidget* client, std::span<const LabelDesign> labels)
{
    for (const LabelDesign& d : labels) {
        auto* label = client->findChild<TextLabel*>(QString::fromLatin1(d.name), Qt::FindDirectChildrenOnly);
        label->setGeometry(toPixels(d.rect, zoomPercent()));
        label->setFont(font(d.font, zoomPercent()));
    }
}

// Only the rectangle follows the zoom; fill and outline stay as built.
void zoomSquares(QWidget* client, std::span<const SquareDesign> squares)
{
    for (const SquareDesign& d : squares)
        client->findChild<Square*>(QString::fromLatin1(d.name), Qt::FindDirectChildrenOnly)
            ->setGeometry(toPixels(d.rect, zoomPercent()));
}

} // namespace platform
