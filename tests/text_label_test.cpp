// Labels break at spaces alone and keep every character of their text.
#include "text_label.h"

#include <QFontMetrics>
#include <QTest>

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
        QTest::newRow("long word stands alone") << "a xxxxxxxxxxxx b" << 4 << QStringList{"a", "xxxxxxxxxxxx", "b"};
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
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        QCOMPARE(platform::TextLabel::wrapAtSpaces(text, metrics, metrics.horizontalAdvance(u'x') * widthInChars + 1),
                 lines);
    }

    void setterKeepsTheTextWhole()
    {
        platform::TextLabel label;
        const QString text = QStringLiteral("  –259,2 °C • x\u00ad ");
        label.setDisplayText(text);
        QCOMPARE(label.text(), text);
    }
};

QTEST_MAIN(TextLabelTest)
#include "text_label_test.moc"
