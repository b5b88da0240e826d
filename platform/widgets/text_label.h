// A static text that wraps at spaces only, draws from its top-left corner and clips at its edges.
#pragma once

#include "platform/widgets/zoomed_painting.h"

#include <QLabel>
#include <QTextLayout>

namespace platform {

// QLabel keeps the text and the accessibility; the drawing is our own, because QLabel's word wrap
// also breaks after hyphens, en dashes and soft hyphens, and centres text vertically.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    // Replaces the text. Assistive technology reads it as the label's name; a caption is a label of
    // its own whose buddy this one is, so that each is read once.
    void setDisplayText(const QString& text);

    // The text's font at the design's size; the label shows it at the given zoom.
    void setDesignFont(const QFont& design, int zoom) { m_font.set(*this, design, zoom); }

    void setBordered(bool bordered);
    bool isBordered() const { return m_bordered; }

    // Where the text sits: the widget less its border.
    QRect textArea() const;
    // The same in the coordinates the label is painted in: at a zoom, design pixels.
    QRect paintedTextArea(int zoom) const;
    // The lines the text breaks into at the label's width (spaces at the breaks dropped); the same at
    // every zoom.
    QStringList wrappedLines() const;

    // The lines a text in this font breaks into at spaces alone, each as wide as it is drawn.
    static QStringList wrapAtSpaces(const QString& text, const QFont& font, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text shaped once and broken into lines for the current text, font and width; painting
    // draws from it, so a new text is shaped once rather than once per word and again per line.
    const QTextLayout& laidOut() const;

    bool m_bordered = false;
    DesignFont m_font;
    mutable QTextLayout m_layout;
    mutable int m_layoutWidth = -1;
};

} // namespace platform
