// The element table: its invariants, the look-up by button name and the texts that must stay as they are.
#include "catalogue/element_catalogue.h"

#include <QFile>
#include <QTest>

#include <set>
#include <string>

namespace {
QString qs(std::u16string_view t)
{
    return QString::fromUtf16(t.data(), t.size());
}
} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void recordsAreInProtonOrderAndDistinct()
    {
        const auto records = ElementCatalogue::records();
        QCOMPARE(records.size(), std::size_t(106));
        std::set<std::string_view> names;
        std::set<std::u16string_view> symbols;
        std::set<std::pair<int, int>> cells;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const ElementRecord& r = records[i];
            QCOMPARE(r.protonNumber, int(i + 1));
            names.insert(r.buttonName);
            symbols.insert(r.symbol);
            cells.insert({r.gridRow, r.gridColumn});
        }
        QCOMPARE(names.size(), std::size_t(106));
        QCOMPARE(symbols.size(), std::size_t(106));
        QCOMPARE(cells.size(), std::size_t(106));
    }

    void buttonNamesAreTheUsedNumbers()
    {
        std::set<std::string> expected;
        for (int n = 1; n <= 124; ++n)
            if (!(n >= 24 && n <= 29) && !(n >= 40 && n <= 45) && !(n >= 56 && n <= 61))
                expected.insert("Command" + std::to_string(n));
        std::set<std::string> actual;
        for (const ElementRecord& r : ElementCatalogue::records())
            actual.insert(std::string(r.buttonName));
        QVERIFY(actual == expected);
    }

    void occupiedCellsFormTheTable()
    {
        // Which columns each grid row holds; proton numbers rise along a row.
        const auto occupied = [](int row, int column) {
            switch (row) {
            case 1:
                return column == 1 || column == 18;
            case 2:
            case 3:
                return column <= 2 || column >= 13;
            case 4:
            case 5:
            case 6:
                return true;
            case 7:
                return column <= 6;
            default:
                return column >= 3 && column <= 16;
            }
        };
        int count = 0;
        for (int row = 1; row <= 9; ++row) {
            int lastZ = 0;
            for (int column = 1; column <= 18; ++column) {
                const ElementRecord* found = nullptr;
                for (const ElementRecord& r : ElementCatalogue::records())
                    if (r.gridRow == row && r.gridColumn == column)
                        found = &r;
                QVERIFY2(bool(found) == occupied(row, column),
                         qPrintable(QStringLiteral("cell %1/%2").arg(row).arg(column)));
                if (found) {
                    QVERIFY(found->protonNumber > lastZ);
                    lastZ = found->protonNumber;
                    ++count;
                }
            }
        }
        QCOMPARE(count, 106);
    }

    void categoriesHaveTheirMembers_data()
    {
        QTest::addColumn<QString>("symbols");
        QTest::addColumn<int>("category");
        QTest::newRow("hydrogen") << "H" << int(ElementCategory::Hydrogen);
        QTest::newRow("alkali") << "Li Na K Rb Cs Fr" << int(ElementCategory::AlkaliMetal);
        QTest::newRow("alkaline earth") << "Be Mg Ca Sr Ba Ra" << int(ElementCategory::AlkalineEarthMetal);
        QTest::newRow("chalcogens") << "O S Se Te Po" << int(ElementCategory::Chalcogen);
        QTest::newRow("halogens") << "F Cl Br I At" << int(ElementCategory::Halogen);
        QTest::newRow("noble gases") << "He Ne Ar Kr Xe Rn" << int(ElementCategory::NobleGas);
        QTest::newRow("other") << "B C N Al Si P Ga Ge As In Sn Sb Tl Pb Bi" << int(ElementCategory::Other);
        QTest::newRow("lanthanum and actinium are metals")
            << "La Ac Unq Unp Unh" << int(ElementCategory::Metal);
    }
    void categoriesHaveTheirMembers()
    {
        QFETCH(QString, symbols);
        QFETCH(int, category);
        const QStringList wanted = symbols.split(u' ');
        int members = 0;
        for (const ElementRecord& r : ElementCatalogue::records()) {
            if (wanted.contains(qs(r.symbol)))
                QCOMPARE(int(r.category), category);
            members += int(r.category) == category;
        }
        if (category != int(ElementCategory::Metal))
            QCOMPARE(members, int(wanted.size()));
    }

    void rowsEightAndNineAreLanthanoidsAndActinoids()
    {
        int metals = 0;
        for (const ElementRecord& r : ElementCatalogue::records()) {
            if (r.gridRow == 8)
                QCOMPARE(r.category, ElementCategory::Lanthanoid);
            else if (r.gridRow == 9)
                QCOMPARE(r.category, ElementCategory::Actinoid);
            else
                QVERIFY(r.category != ElementCategory::Lanthanoid && r.category != ElementCategory::Actinoid);
            metals += r.category == ElementCategory::Metal;
        }
        QCOMPARE(metals, 34);
    }

    void findByButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("protonNumber"); // 0: none
        QTest::newRow("promethium") << "Command100" << 61;
        QTest::newRow("holmium between Dy and Er") << "Command110" << 67;
        QTest::newRow("einsteinium last") << "Command124" << 99;
        QTest::newRow("helium") << "Command84" << 2;
        QTest::newRow("sodium") << "Command3" << 11;
        for (int n : {24, 29, 40, 45, 56, 61, 0, 125, 1000})
            QTest::addRow("unused Command%d", n) << QStringLiteral("Command%1").arg(n) << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading zero") << "Command03" << 0;
        QTest::newRow("other case") << "command3" << 0;
        QTest::newRow("trailing space") << "Command3 " << 0;
    }
    void findByButton()
    {
        QFETCH(QString, button);
        QFETCH(int, protonNumber);
        const std::string name = button.toStdString();
        const ElementRecord* r = ElementCatalogue::findByButton(name);
        QCOMPARE(r ? r->protonNumber : 0, protonNumber);
        if (r)
            QCOMPARE(r->buttonName, std::string_view(name));
    }

    void textsStayAsWritten_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("cobalt trailing space") << 27 << "ox"
                                               << "2, 3 ";
        QTest::newRow("plutonium two trailing spaces") << 94 << "ox"
                                                       << "3, 4, 5, 6  ";
        QTest::newRow("nitrogen odd commas") << 7 << "ox"
                                             << "-3, 1, 2, 3, ,4 ,5";
        QTest::newRow("iron 3 twice") << 26 << "ox"
                                      << "2, 3, 4, 3";
        QTest::newRow("helium no oxidation") << 2 << "ox"
                                             << "-";
        QTest::newRow("oxygen parenthesis") << 8 << "ox"
                                            << "-2, (-1)";
        QTest::newRow("helium under pressure") << 2 << "melt"
                                               << "-272,2(2,6MPa)";
        QTest::newRow("carbon sublimes") << 6 << "melt"
                                         << "3652 subl.";
        QTest::newRow("promethium estimate") << 61 << "melt"
                                             << "(1080)";
        QTest::newRow("white phosphorus") << 15 << "melt"
                                          << "44,1(bílý)";
        QTest::newRow("beryllium odd pressure") << 4 << "boil"
                                                << "2970(0,kPa)";
        QTest::newRow("arsenic sublimes") << 33 << "boil"
                                          << "613 sub";
        QTest::newRow("iron no year") << 26 << "year"
                                      << "-";
        QTest::newRow("technetium spelling") << 43 << "czech"
                                             << "Techenecium";
        QTest::newRow("einsteinium spelling") << 99 << "latin"
                                              << "Einsreinium";
        QTest::newRow("caesium spelling") << 55 << "latin"
                                          << "Ceasium";
        QTest::newRow("mercury") << 80 << "czech"
                                 << "Rtuť";
        QTest::newRow("unq symbol") << 104 << "symbol"
                                    << "Unq";
        QTest::newRow("unh year") << 106 << "year"
                                  << "-";
        QTest::newRow("sodium melting") << 11 << "melt"
                                        << "97,81";
    }
    void textsStayAsWritten()
    {
        QFETCH(int, z);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const ElementRecord& r = ElementCatalogue::records()[std::size_t(z - 1)];
        const std::u16string_view value = field == "ox"      ? r.oxidationNumbers
                                          : field == "melt"  ? r.meltingPoint
                                          : field == "boil"  ? r.boilingPoint
                                          : field == "year"  ? r.discoveryYear
                                          : field == "czech" ? r.czechName
                                          : field == "latin" ? r.latinName
                                                             : r.symbol;
        QCOMPARE(qs(value), text);
    }

    void noShortFieldIsEmpty()
    {
        for (const ElementRecord& r : ElementCatalogue::records())
            for (std::u16string_view v : {r.czechName, r.latinName, r.symbol, r.oxidationNumbers,
                                          r.meltingPoint, r.boilingPoint, r.discoveryYear})
                QVERIFY(!v.empty());
    }

    void embeddedDescriptionsMatchTheirSource()
    {
        // The build turns descriptions.txt into code; every character must come through.
        QFile file(QStringLiteral(LUMIVAR_DESCRIPTIONS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 106);
        for (int i = 0; i < 106; ++i)
            QCOMPARE(qs(ElementCatalogue::records()[std::size_t(i)].description), lines[i].mid(4));
    }

    void specialDescriptions()
    {
        QCOMPARE(qs(ElementCatalogue::records()[104].description), QString());
        QCOMPARE(qs(ElementCatalogue::records()[105].description), QStringLiteral("-"));
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
