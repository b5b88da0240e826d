// The builder that turns design tables into widgets.
#include "design.h"

#include "square.h"
#include "text.h"
#include "text_label.h"

namespace platform {

void buildLabels(QWidget* client, std::span<const LabelDesign> labels)
{
    for (const LabelDesign& d : labels) {
        auto* label = new TextLabel(client);
        label->setObjectName(QString::fromLatin1(d.name));
        label->setGeometry(toPixels(d.rect));
        label->setFont(font(d.font));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toColor(d.foreground));
        if (d.background.kind != Paint::Kind::None) {
            palette.setColor(QPalette::Window, toColor(d.background));
            label->setAutoFillBackground(true);
        }
        label->setPalette(palette);
        label->setBordered(d.border);
        label->setText(toQString(d.text));
    }
}

void buildSquares(QWidget* client, std::span<const SquareDesign> squares)
{
    for (const SquareDesign& d : squares) {
        auto* square = new Square(client);
        square->setObjectName(QString::fromLatin1(d.name));
        square->setGeometry(toPixels(d.rect));
        square->setFill(QColor::fromRgb(d.fill));
        square->setOutline(QColor::fromRgb(d.outline));
    }
}

} // namespace platform
