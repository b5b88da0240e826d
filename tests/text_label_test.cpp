// Labels break at spaces alone and keep every character of their text.
#include "platform/widgets/text_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

// Long enough to wrap to at least four lines at 300 pixels in an 11 pixel font, which
// drawsItsLinesAsDrawTextWould checks. Its en dashes, bullets and degree signs add breaks other
// than spaces that the label must not use.
const QString kText = QStringLiteral(
    "Stříbrolesklý kov, za běžné teploty kapalný: taje při –38,83 °C, hustota 13,53•103 kg•m–3. "
    "S mnoha kovy se slévá v amalgámy – s železem ne, proto se přechovává v ocelových lahvích.");

// The size is set in pixels rather than points, so line widths and wrapping do not depend on the
// test screen's dpi.
QFont font(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

// What the label draws, without the window background.
QImage drawn(platform::TextLabel& label)
{
    // Both images have the same size, format and white fill, so QImage equality compares them
    // pixel for pixel.
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Empty RenderFlags leave out DrawWindowBackground and DrawChildren, so only the label's own
    // painting lands on the white fill.
    label.render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

// The same lines drawn one by one with QPainter::drawText, on whole-pixel baselines one font height
// apart, clipped to the text area.
QImage drawnByDrawText(const platform::TextLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Rebuilds the one-pixel frame. drawRect with a one-pixel pen covers width + 1 pixels, so the
    // rectangle shrinks by one; for a 300 x 40 label the frame covers pixels 0..299 and 0..39.
    if (label.isBordered()) {
        painter.setPen(label.palette().color(QPalette::WindowText));
        painter.drawRect(label.rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = label.textArea();
    // Lines past the text area are cut here. This is what the 40 pixel bordered row compares
    // against.
    painter.setClipRect(area);
    painter.setPen(label.palette().color(label.foregroundRole()));
    painter.setFont(label.font());
    const QFontMetrics metrics = label.fontMetrics();
    // QFontMetrics gives whole pixels, so every baseline lands on a whole pixel: the first lies
    // ascent below the area's top, and each next one lies height() lower.
    int baseline = area.top() + metrics.ascent();
    for (const QString& line : label.wrappedLines()) {
        painter.drawText(area.left(), baseline, line);
        baseline += metrics.height();
    }
    return image;
}

} // namespace

class TextLabelTest : public QObject {
    Q_OBJECT
private slots:
    void wrapsAtSpacesOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInChars"); // the width, in widths of "x"
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "ab cd" << 10 << QStringList{"ab cd"};
        QTest::newRow("breaks at the space") << "aaaa bbbb" << 6 << QStringList{"aaaa", "bbbb"};
        QTest::newRow("not after an en dash") << "xx\u2013xxxx yy" << 6 << QStringList{"xx\u2013xxxx", "yy"};
        QTest::newRow("not after a hyphen") << "xx-xxxx yy" << 6 << QStringList{"xx-xxxx", "yy"};
        QTest::newRow("not at a soft hyphen") << "xx\u00adxxxx yy" << 6 << QStringList{"xx\u00adxxxx", "yy"};
        QTest::newRow("long word stands alone")
            << "a xxxxxxxxxxxx b" << 4 << QStringList{"a", "xxxxxxxxxxxx", "b"};
        QTest::newRow("doubled space kept inside a line") << "a  b" << 10 << QStringList{"a  b"};
        QTest::newRow("spaces at a break dropped") << "aaaa   bbbb" << 6 << QStringList{"aaaa", "bbbb"};
        QTest::newRow("trailing spaces kept") << "2, 3 " << 10 << QStringList{"2, 3 "};
        QTest::newRow("empty") << "" << 10 << QStringList{};
        QTest::newRow("dash alone") << "-" << 10 << QStringList{"-"};
    }
    void wrapsAtSpacesOnly()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(QStringList, lines);
        QFont mono(QStringLiteral("Liberation Mono"));
        mono.setPixelSize(12);
        const QFontMetrics metrics(mono);
        // The extra pixel lets a line of exactly widthInChars characters fit, so no row depends on
        // whether an exact fit counts as fitting.
        QCOMPARE(
            platform::TextLabel::wrapAtSpaces(text, mono, metrics.horizontalAdvance(u'x') * widthInChars + 1),
            lines);
    }

    // The label shapes its text once and draws the lines from that: the pixels must be those of
    // drawing each line with drawText, and a new text, width or font must be laid out anew.
    void drawsItsLinesAsDrawTextWould_data()
    {
        QTest::addColumn<QString>("before"); // what the label showed before its final state
        QTest::newRow("first text") << "";
        QTest::newRow("after another text") << "text";
        QTest::newRow("after another width") << "width";
        QTest::newRow("after another font") << "font";
        QTest::newRow("bordered, clipped at the bottom") << "bordered";
    }
    void drawsItsLinesAsDrawTextWould()
    {
        QFETCH(QString, before);
        platform::TextLabel label;
        label.setFont(before == "font" ? font(16, QFont::Bold) : font(11));
        label.resize(before == "width" ? QSize(520, 60) : QSize(300, 60));
        label.setDisplayText(before == "text" ? QStringLiteral("Rtuť") : kText);
        drawn(label);

        label.setFont(font(11));
        // Forty pixels is less than four lines of an 11 pixel font need, so the bordered row has
        // lines clipped at the bottom.
        label.resize(300, before == "bordered" ? 40 : 60);
        label.setDisplayText(kText);
        // The border is set last. The comparison below then shows that the lines follow the text
        // area as it stands after the border changed it.
        label.setBordered(before == "bordered");
        const QStringList lines = label.wrappedLines();
        // A layout kept from the first state would differ from a fresh wrap at the current text
        // area's width and fail here.
        QCOMPARE(lines, platform::TextLabel::wrapAtSpaces(kText, font(11), label.textArea().width()));
        // With at least four lines, the pixel comparison covers several baselines and the spacing
        // between them.
        QVERIFY(lines.size() >= 4);
        QCOMPARE(drawn(label), drawnByDrawText(label));
    }

    void setterKeepsTheTextWhole()
    {
        platform::TextLabel label;
        // Leading spaces, an en dash, a bullet, a soft hyphen and a trailing space. setDisplayText
        // must neither trim nor drop any of them.
        const QString text = QStringLiteral("  –259,2 °C • x\u00ad ");
        label.setDisplayText(text);
        QCOMPARE(label.text(), text);
    }
};

QTEST_MAIN(TextLabelTest)
#include "text_label_test.moc"
