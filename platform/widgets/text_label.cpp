// Line breaking at spaces and top-left drawing for TextLabel.
#include "platform/widgets/text_label.h"

#include "platform/design/zoom.h"
#include "platform/widgets/outline.h"

#include <QPainter>

namespace platform {

TextLabel::TextLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::setDisplayText(const QString& text)
{
    setText(text);
}

void TextLabel::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

QRect TextLabel::textArea() const
{
    const int border = zoomedPixels(1, zoomPercent());
    return m_bordered ? rect().adjusted(border, border, -border, -border) : rect();
}

namespace {

// Breaks the layout's text into lines of at most `width` pixels, at spaces alone. Each line first
// takes what fits (Qt measures it as it will be drawn: kerning, rounding and overhang included), then
// gives back the word it cut; a word wider than the whole line stands alone and is clipped. A line
// keeps the spaces after its last word; they take no width.
void breakAtSpaces(QTextLayout& layout, int width)
{
    const QString text = layout.text();
    const int n = int(text.size());
    layout.beginLayout();
    int start = 0;
    while (start < n) {
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        const int fitted = line.textStart() + line.textLength();
        int firstWordStart = start;
        while (firstWordStart < n && text.at(firstWordStart) == u' ')
            ++firstWordStart;
        int end = fitted;
        if (end < n && text.at(end) != u' ' && text.at(end - 1) != u' ') {
            while (end > firstWordStart && text.at(end - 1) != u' ')
                --end;
            if (end <= firstWordStart) { // the cut word is the line's first: it stands alone
                end = fitted;
                while (end < n && text.at(end) != u' ')
                    ++end;
            }
        }
        while (end < n && text.at(end) == u' ')
            ++end;
        // Lay the line out again to end exactly there. Qt counts the line in clusters, so a cluster of
        // several characters (a letter with a combining mark) shortens the count by the difference.
        int columns = end - start;
        for (int tries = 0; tries < 4 && line.textStart() + line.textLength() != end; ++tries) {
            line.setNumColumns(columns);
            columns += end - (line.textStart() + line.textLength());
        }
        start = line.textStart() + line.textLength();
    }
    layout.endLayout();
}

QTextOption wrappingOption(Qt::LayoutDirection direction)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAnywhere); // where a word is cut is decided above
    option.setTextDirection(direction);
    return option;
}

QStringList linesOf(const QTextLayout& layout)
{
    const QString text = layout.text();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        int from = line.textStart();
        int to = from + line.textLength();
        if (to < text.size()) // the spaces at a break are dropped; the text's own trailing ones stay
            while (to > from && text.at(to - 1) == u' ')
                --to;
        lines << text.mid(from, to - from);
    }
    return lines;
}

} // namespace

QStringList TextLabel::wrapAtSpaces(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrappingOption(Qt::LeftToRight));
    breakAtSpaces(layout, width);
    return linesOf(layout);
}

QRect TextLabel::paintedTextArea(int zoom) const
{
    if (zoom == 100)
        return textArea();
    const QRect design = designRect(rect(), zoom);
    return m_bordered ? design.adjusted(1, 1, -1, -1) : design;
}

const QTextLayout& TextLabel::laidOut() const
{
    // Zoomed, the text is laid out in the design's font and width, so that it breaks into the same lines
    // at every zoom; painting scales it.
    const int zoom = zoomPercent();
    const int width = paintedTextArea(zoom).width();
    const QFont shown(m_font.of(*this), this);
    if (width != m_layoutWidth || m_layout.text() != text() || !(m_layout.font() == shown)) {
        m_layout.setText(text());
        m_layout.setFont(shown);
        m_layout.setTextOption(wrappingOption(layoutDirection()));
        m_layout.setCacheEnabled(true); // keep the shaped glyphs for drawing
        breakAtSpaces(m_layout, width);
        m_layoutWidth = width;
    }
    return m_layout;
}

QStringList TextLabel::wrappedLines() const
{
    return linesOf(laidOut());
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Zoomed, the label is painted in design pixels with the zoom as the painter's scale, as a display
    // scale paints it: the border stays a design pixel wide, and the glyphs are drawn from their outlines
    // at the zoomed size, on the design's lines.
    const ZoomedPainting zoomed(painter, *this);
    const int zoom = zoomed.zoom();
    if (m_bordered)
        drawOutline(painter, zoomed.rect(), palette().color(QPalette::WindowText));
    // An empty label draws no text, so it needs no font engine: its font is loaded at its first text.
    if (text().isEmpty())
        return;
    const QRect area = paintedTextArea(zoom);
    painter.setClipRect(area);
    painter.setPen(palette().color(foregroundRole()));
    const QTextLayout& layout = laidOut();
    const QFontMetrics metrics = zoom == 100 ? fontMetrics() : QFontMetrics(layout.font());
    int baseline = area.top() + metrics.ascent();
    for (int i = 0; i < layout.lineCount(); ++i) {
        if (baseline - metrics.ascent() >= area.bottom() + 1)
            break;
        // Lines stand one font height apart, each on a whole-pixel baseline.
        const QTextLine line = layout.lineAt(i);
        line.draw(&painter, QPointF(area.left() - line.x(), baseline - line.y() - line.ascent()));
        baseline += metrics.height();
    }
}

} // namespace platform
