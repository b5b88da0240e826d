// The program shows Qt only the font families its windows draw with; those faces hold every character
// of every text the windows show, so nothing is left to a fallback face that is no longer listed.
#include "catalogue/element_catalogue.h"
#include "platform/design/text.h"
#include "platform/look/font_set.h"
#include "platform/look/fonts.h"
#include "shown_texts.h"
#include "ui/main/form1_design.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

// Narrowed before the application object exists, as the program does it.
bool g_missingFamilyNarrowed = false;
bool g_designNarrowed = false;

const QStringList kDrawnFamilies{"Arial", "Liberation Sans", "Times New Roman", "Liberation Serif"};

// Every text a selection shows and the main window's own labels.
QStringList everyText()
{
    QStringList texts;
    for (const ElementRecord& r : ElementCatalogue::records())
        texts << shownTexts(r);
    for (const platform::LabelDesign& d : form1::kLabels)
        texts << platform::toQString(d.text);
    return texts;
}

} // namespace

class FontSetTest : public QObject {
    Q_OBJECT
private slots:
    // Where one of the families has no installed face, the list stays as it was: the windows would
    // otherwise draw in a face of the font database's choosing.
    void aMissingFamilyChangesNothing() { QVERIFY(!g_missingFamilyNarrowed); }

    void onlyTheDrawnFamiliesAreListed()
    {
        QVERIFY(g_designNarrowed);
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        // Qt adds fontconfig's generic names, which now lead to the same faces.
        const QStringList generic{"Sans Serif", "Serif", "Monospace"};
        for (const QString& family : families)
            QVERIFY2(kDrawnFamilies.contains(family, Qt::CaseInsensitive) || generic.contains(family),
                     qPrintable(family));
    }

    void everyTextHasItsGlyphs_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("dialog font") << platform::font(platform::kDefaultFont);
        QTest::newRow("Arial bold") << platform::font(form1::kArialBold);
        QTest::newRow("Arial bold, small") << platform::font(form1::kArialBoldSmall);
        QTest::newRow("Times New Roman") << platform::font(form1::kTimes);
        QTest::newRow("Times New Roman bold") << platform::font(form1::kTimesBold);
    }
    void everyTextHasItsGlyphs()
    {
        QFETCH(QFont, font);
        QVERIFY2(kDrawnFamilies.contains(QFontInfo(font).family(), Qt::CaseInsensitive),
                 qPrintable(QFontInfo(font).family()));
        const QFontMetrics metrics(font);
        QString missing;
        for (const QString& text : everyText())
            for (char32_t c : text.toUcs4())
                if (!metrics.inFontUcs4(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                    missing += QString::fromUcs4(&c, 1);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in %1: %2").arg(QFontInfo(font).family(), missing)));
    }
};

int main(int argc, char** argv)
{
    g_missingFamilyNarrowed = platform::limitFontsTo({{"Liberation Sans"}, {"Lumivar Test: No Such Face"}});
    g_designNarrowed = platform::useDesignFontsOnly();
    QApplication app(argc, argv);
    FontSetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_set_test.moc"
