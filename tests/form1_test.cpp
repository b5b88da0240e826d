// The main window as a user meets it: its controls against the design, the keyboard, element selection
// and its failures, and what a screen reader hears.
#include "catalogue/element_catalogue.h"
#include "design_font.h"
#include "platform/a11y/announcement.h"
#include "platform/a11y/roles.h"
#include "platform/look/colours.h"
#include "platform/look/fonts.h"
#include "platform/system/runtime.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/square.h"
#include "platform/widgets/text_label.h"
#include "screen_reader.h"
#include "shown_texts.h"
#include "ui/main/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

#include <algorithm>
#include <memory>

using platform::FaceButton;
using platform::Square;
using platform::TextLabel;

namespace {

using platform::toQString;

QRect twips(int l, int t, int w, int h)
{
    return QRect(l / 15, t / 15, w / 15, h / 15);
}

QStringList sodium()
{
    const ElementRecord& na = *ElementCatalogue::findByButton("Command3");
    return {toQString(na.description), "Sodík", "Natrium", "Na", "11", "1", "97,81", "882,9", "1807"};
}

// What the accessibility layer is told: each event's kind, the role and name of its object, the name
// of its first child if that is a label, and the value it carries.
struct Told {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString value;
    QString label;
};
QList<Told> g_told;
void recordTold(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    Told told{event->type(), iface ? iface->role() : QAccessible::NoRole,
              iface ? iface->text(QAccessible::Name) : QString(), QString(), QString()};
    QAccessibleInterface* first = iface && iface->childCount() > 0 ? iface->child(0) : nullptr;
    if (first && first->role() == QAccessible::StaticText)
        told.label = first->text(QAccessible::Name);
    if (event->type() == QAccessible::ValueChanged)
        told.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    g_told << told;
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> m_form;

    template <typename T = QWidget> T* control(const QString& name) const
    {
        return m_form->centralWidget()->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }
    QStringList shown() const { return shownOn(m_form->centralWidget()); }
    void click(const QString& button) { QTest::mouseClick(control(button), Qt::LeftButton); }

private slots:
    // As the program does at start-up: the roles screen readers get for its own controls.
    void initTestCase() { platform::describeRolesToScreenReaders(); }

    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

    void window()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Lumivar"));
        QCOMPARE(m_form->centralWidget()->size(), QSize(855, 525));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        const Qt::WindowFlags flags = m_form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The background as drawn, in the corner that no control covers.
        QCOMPARE(m_form->centralWidget()->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
        QVERIFY(m_form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void holdsExactlyTheDesignedControls()
    {
        int buttons = 0, labels = 0, squares = 0, others = 0;
        for (QObject* child : m_form->centralWidget()->children()) {
            if (!child->isWidgetType())
                continue;
            if (qobject_cast<FaceButton*>(child))
                ++buttons;
            else if (qobject_cast<TextLabel*>(child))
                ++labels;
            else if (qobject_cast<Square*>(child))
                ++squares;
            else
                ++others;
        }
        QCOMPARE(buttons, 106);
        QCOMPARE(labels, 27);
        QCOMPARE(squares, 8);
        QCOMPARE(others, 0);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QColor>("background"); // invalid: transparent
        QTest::addColumn<bool>("border");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QString>("text");
        const QString dialog = platform::dialogFontFamily(), arial = "Arial", times = "Times New Roman";
        const QColor none, white(Qt::white), black(Qt::black);
        auto row = [&](const char* n, QRect r, QString f, int px, int w, QColor bg, bool b, QColor fg,
                       QString t) {
            QTest::newRow(n) << QString(n) << r << f << px << w << bg << b << fg << t;
        };
        row("Label27", twips(10320, 240, 1215, 255), dialog, 11, 400, none, false, black, "Základní ůdaje");
        const char* captions[] = {"Label15", "Label9",  "Label10", "Label11",
                                  "Label12", "Label13", "Label14", "Label16"};
        const char* captionTexts[] = {"Český název",    "Latinský název", "Značka",        "Z",
                                      "Oxidační číslo", "Teplota tání",   "Teplota varu ", "Rok objevu"};
        for (int i = 0; i < 8; ++i) {
            const int top = 600 + 240 * i;
            row(captions[i], twips(9240, top, 1335, 255), times, 13, 700, none, false, black,
                captionTexts[i]);
            const QString value = QStringLiteral("Label%1").arg(i + 1);
            row(qPrintable(value), twips(10800, top, 1455, 255), i == 7 ? times : dialog, i == 7 ? 13 : 11,
                400, white, true, black, "");
        }
        struct Legend {
            const char* name;
            int left, top, width;
            const char* text;
        };
        for (const Legend& l : {Legend{"Label18", 8520, 3480, 1575, "Lanthanoidy"},
                                Legend{"Label19", 8520, 3840, 1575, "Aktinoidy"},
                                Legend{"Label20", 8520, 4200, 1695, "Alkalické kovy"},
                                Legend{"Label21", 8520, 4560, 2055, "Kovy alk. zemin"},
                                Legend{"Label22", 11040, 3480, 1575, "Vzácné plyny"},
                                Legend{"Label23", 11040, 3840, 1575, "Halogeny"},
                                Legend{"Label24", 11040, 4200, 1575, "Chalkogeny"},
                                Legend{"Label25", 11040, 4560, 1575, "Kovy"}})
            row(l.name, twips(l.left, l.top, l.width, 255), arial, 16, 700, none, false, black, l.text);
        row("Label26", twips(360, 5400, 1335, 255), dialog, 11, 400, none, false, black, "Rozšířené údaje");
        row("Label17", twips(360, 5760, 11055, 1935), dialog, 11, 400, white, false, black, "");
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(QColor, background);
        QFETCH(bool, border);
        QFETCH(QColor, foreground);
        QFETCH(QString, text);
        TextLabel* label = control<TextLabel>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), rect);
        VERIFY_DESIGN_FONT(label->font(), family, pixelSize, weight);
        QCOMPARE(label->autoFillBackground(), background.isValid());
        if (background.isValid())
            QCOMPARE(label->palette().color(QPalette::Window), background);
        QCOMPARE(label->isBordered(), border);
        QCOMPARE(label->palette().color(QPalette::WindowText), foreground);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void squares_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("Shape1") << "Shape1" << twips(8160, 3480, 255, 255) << QColor(0x0000FF);
        QTest::newRow("Shape2") << "Shape2" << twips(8160, 3840, 255, 255) << QColor(0xC0C0FF);
        QTest::newRow("Shape3") << "Shape3" << twips(8160, 4200, 255, 255) << QColor(0x80FFFF);
        QTest::newRow("Shape4") << "Shape4" << twips(8160, 4560, 255, 255) << QColor(0xC0FFC0);
        QTest::newRow("Shape5") << "Shape5" << twips(10680, 3480, 255, 255) << QColor(0xFF8080);
        QTest::newRow("Shape6") << "Shape6" << twips(10680, 3840, 255, 255) << QColor(0xFFC0C0);
        QTest::newRow("Shape7") << "Shape7" << twips(10680, 4200, 255, 255) << QColor(0x00C000);
        QTest::newRow("Shape8") << "Shape8" << twips(10680, 4560, 255, 255) << QColor(0xFFFFC0);
    }
    void squares()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QColor, fill);
        Square* square = control<Square>(name);
        QVERIFY(square);
        QCOMPARE(square->geometry(), rect);
        QCOMPARE(square->fill(), fill);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("H top left, white") << "Command1"
                                           << "H" << twips(120, 360, 495, 495) << QColor(Qt::white) << 13;
        QTest::newRow("He column 18") << "Command84"
                                      << "He" << twips(8280, 360, 495, 495) << QColor(0xFF8080) << 13;
        QTest::newRow("Na") << "Command3"
                            << "Na" << twips(120, 1320, 495, 495) << QColor(0x80FFFF) << 13;
        QTest::newRow("La is a metal") << "Command46"
                                       << "La" << twips(1080, 2760, 495, 495) << QColor(0xFFFFC0) << 13;
        QTest::newRow("Ac is a metal") << "Command62"
                                       << "Ac" << twips(1080, 3240, 495, 495) << QColor(0xFFFFC0) << 13;
        QTest::newRow("Ce opens row 8, 120 lower")
            << "Command97"
            << "Ce" << twips(1080, 3840, 495, 495) << QColor(0x0000FF) << 13;
        QTest::newRow("Ho by grid, not by name")
            << "Command110"
            << "Ho" << twips(5400, 3840, 495, 495) << QColor(0x0000FF) << 13;
        QTest::newRow("Es by grid, not by name")
            << "Command124"
            << "Es" << twips(5400, 4320, 495, 495) << QColor(0xC0C0FF) << 13;
        QTest::newRow("Lr closes row 9") << "Command123"
                                         << "Lr" << twips(7320, 4320, 495, 495) << QColor(0xC0C0FF) << 13;
        QTest::newRow("Unq small") << "Command63"
                                   << "Unq" << twips(1560, 3240, 495, 495) << QColor(0xFFFFC0) << 11;
        QTest::newRow("Unh small") << "Command65"
                                   << "Unh" << twips(2520, 3240, 495, 495) << QColor(0xFFFFC0) << 11;
        QTest::newRow("B other") << "Command78"
                                 << "B" << twips(5880, 840, 495, 495) << QColor(0xE0E0E0) << 13;
        QTest::newRow("O chalcogen") << "Command81"
                                     << "O" << twips(7320, 840, 495, 495) << QColor(0x00C000) << 13;
        QTest::newRow("Br halogen") << "Command70"
                                    << "Br" << twips(7800, 1800, 495, 495) << QColor(0xFFC0C0) << 13;
        QTest::newRow("Ra alkaline earth") << "Command13"
                                           << "Ra" << twips(600, 3240, 495, 495) << QColor(0xC0FFC0) << 13;
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        QFETCH(QColor, face);
        QFETCH(int, pixelSize);
        FaceButton* button = control<FaceButton>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), rect);
        QCOMPARE(button->faceColour(), face);
        VERIFY_DESIGN_FONT(button->font(), QStringLiteral("Arial"), pixelSize, 700);
        QVERIFY(button->isEnabled() && button->isVisible());
    }

    // The button edge is drawn by hand for speed; it must stay the classic Windows edge that Qt draws.
    void bevelIsTheClassicButtonEdge_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sunken");
        QTest::newRow("element button, raised") << QSize(33, 33) << false;
        QTest::newRow("element button, pressed") << QSize(33, 33) << true;
        QTest::newRow("wide, raised") << QSize(60, 20) << false;
        QTest::newRow("tall, pressed") << QSize(20, 60) << true;
    }
    void bevelIsTheClassicButtonEdge()
    {
        QFETCH(QSize, size);
        QFETCH(bool, sunken);
        const QPalette palette = platform::classicPalette();
        const QColor face(0x80, 0xFF, 0xFF);
        QImage expected(size + QSize(4, 4), QImage::Format_RGB32), drawn = expected;
        expected.fill(Qt::magenta);
        drawn.fill(Qt::magenta);
        const QRect r(QPoint(2, 2), size); // a margin that neither may touch
        {
            QPainter painter(&expected);
            const QBrush brush(face);
            qDrawWinButton(&painter, r, palette, sunken, &brush);
        }
        {
            QPainter painter(&drawn);
            FaceButton::drawBevel(painter, r, palette, sunken, face);
        }
        QCOMPARE(drawn, expected);
    }

    // Every record's button stands in its record's grid cell. The row tops are the design's table of
    // them; the columns run from 120 to 8280 twips, each overlapping the next by one pixel.
    void everyButtonStandsInItsCell()
    {
        const int rowTops[] = {360, 840, 1320, 1800, 2280, 2760, 3240, 3840, 4320}; // twips, rows 1 to 9
        QMap<int, int> columnLefts;
        for (const ElementRecord& r : ElementCatalogue::records()) {
            FaceButton* b = control<FaceButton>(buttonName(r));
            QVERIFY2(b, qPrintable(buttonName(r)));
            QCOMPARE(b->text(), toQString(r.symbol));
            QCOMPARE(b->size(), QSize(33, 33));
            QCOMPARE(b->y(), rowTops[r.gridRow - 1] / 15);
            // All buttons of a column share its left edge, whatever their names.
            QCOMPARE(b->x(), columnLefts.value(r.gridColumn, b->x()));
            columnLefts.insert(r.gridColumn, b->x());
        }
        QCOMPARE(columnLefts.size(), 18);
        QCOMPARE(columnLefts.first(), 120 / 15);
        QCOMPARE(columnLefts.last(), 8280 / 15);
        for (int column = 1; column < 18; ++column)
            QCOMPARE(columnLefts[column + 1], columnLefts[column] + 33 - 1);
    }

    void focusWalksByTheNumberInTheName()
    {
        QCOMPARE(QApplication::focusWidget(), control("Command1"));
        QStringList symbols;
        for (int i = 0; i < 106; ++i) {
            symbols << static_cast<FaceButton*>(QApplication::focusWidget())->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(symbols.join(u' '),
                 QStringLiteral(
                     "H Li Na K Rb Cs Fr Be Mg Ca Sr Ba Ra Sc Ti V Cr Mn Fe Co Ni Cu Zn Y Zr Nb Mo Tc Ru "
                     "Rh Pd Ag Cd La Hf Ta W Re Os Ir Pt Au Hg Ac Unq Unp Unh Ga Ge As Se Br Kr Al Si P S "
                     "Cl Ar B C N O F Ne He Tl Pb Bi Po At Rn In Sn Sb Te I Xe Ce Pr Nd Pm Sm Eu Gd Tb Dy "
                     "Er Tm Yb Lu Ho Th Pa U Np Pu Am Cm Bk Cf Fm Md No Lr Es"));
        QCOMPARE(QApplication::focusWidget(), control("Command1")); // wrapped round
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control("Command124"));
    }

    void startsEmpty() { QCOMPARE(shown(), QStringList(9, QString())); }

    void selectingSodium()
    {
        click("Command3");
        QCOMPARE(shown(), sodium());
    }

    void keyboardPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("selects");
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("letter") << int(Qt::Key_N) << false;
        QTest::newRow("arrow") << int(Qt::Key_Right) << false;
    }
    void keyboardPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(bool, selects);
        control("Command3")->setFocus();
        QTest::keyClick(control("Command3"), Qt::Key(key));
        QCOMPARE(shown(), selects ? sodium() : QStringList(9, QString()));
    }

    void specialElements_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("105 empties the description")
            << "Command64"
            << QStringList{"", "Unnilpentium", "Unnilpentium", "Unp", "105", "-", "-", "-", "-"};
        QTest::newRow("106 shows a dash")
            << "Command65"
            << QStringList{"-", "Unnilhexium", "Unnilhexium", "Unh", "106", "-", "-", "-", "-"};
        QTest::newRow("cobalt keeps its space")
            << "Command20"
            << QStringList{toQString(ElementCatalogue::records()[26].description),
                           "Kobalt",
                           "Cobaltum",
                           "Co",
                           "27",
                           "2, 3 ",
                           "1495",
                           "2870",
                           "1735"};
    }
    void specialElements()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, texts);
        click("Command9"); // fluorine first, the longest description
        click(button);
        QCOMPARE(shown(), texts);
    }

    void longestDescriptionStaysInItsBox()
    {
        click("Command82"); // fluorine, the longest text
        TextLabel* box = control<TextLabel>("Label17");
        QCOMPARE(box->text().size(), 1003);
        QVERIFY(box->wrappedLines().size() > 1);
        QCOMPARE(box->geometry(), twips(360, 5760, 11055, 1935));
        QVERIFY(box->findChildren<QWidget*>().isEmpty()); // no scroll bar or anything else inside
        click("Command3");
        QCOMPARE(box->text(), sodium().first());
    }

    // Every description, broken at single spaces with nothing lost or added, and every line of more
    // than one word no wider, as drawn, than the box. Summing separately rounded word widths let
    // lines of six descriptions run up to a pixel past the edge.
    void everyDescriptionFitsItsBox()
    {
        TextLabel* box = control<TextLabel>("Label17");
        const QFontMetricsF metrics(box->font(), box);
        const qreal width = box->textArea().width();
        for (const ElementRecord& r : ElementCatalogue::records()) {
            click(buttonName(r));
            const QString text = box->text();
            QCOMPARE(text, toQString(r.description));
            const QStringList lines = box->wrappedLines();
            QCOMPARE(lines.join(u' '), text);
            QVERIFY2(lines.size() * box->fontMetrics().height() <= box->height(), qPrintable(text.left(20)));
            for (const QString& line : lines) {
                const qreal drawn = metrics.horizontalAdvance(line);
                QVERIFY2(drawn <= width || !line.contains(u' '),
                         qPrintable(QStringLiteral("%1 px: %2").arg(drawn).arg(line)));
            }
        }
    }

    void sameButtonTwiceAndBackAndForth()
    {
        click("Command3");
        click("Command3");
        QCOMPARE(shown(), sodium());
        click("Command82"); // fluorine, long texts
        click("Command3");
        QCOMPARE(shown(), sodium());
    }

    void passiveControlsChangeNothing()
    {
        click("Command3");
        for (const char* name : {"Label1", "Label17", "Label27", "Label18", "Shape3", "Shape8"})
            QTest::mouseClick(control(name), Qt::LeftButton);
        QTest::mouseClick(m_form->centralWidget(), Qt::LeftButton, {}, QPoint(700, 380));
        QCOMPARE(shown(), sodium());
        QCOMPARE(QApplication::focusWidget(), control("Command3"));
    }

    void failedWriteStopsTheHandler_data()
    {
        QTest::addColumn<int>("failing");
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%s", qPrintable(kShownLabels[i])) << i;
    }
    void failedWriteStopsTheHandler()
    {
        QFETCH(int, failing);
        click("Command1"); // hydrogen on show before
        const QStringList before = shown();
        QList<platform::RuntimeError> reported;
        const platform::ScopedErrorReport report([&](const platform::RuntimeError& e) { reported << e; });
        {
            const platform::ScopedWriteFault fault(
                [&](const QWidget& w) { return w.objectName() != kShownLabels[failing]; });
            click("Command3");
            QCOMPARE(reported.size(), 1);
            QCOMPARE(reported.first().target, kShownLabels[failing]);
            QVERIFY(platform::describe(reported.first()).contains(kShownLabels[failing]));
            // The writes before the failing one hold sodium; it and those after keep hydrogen.
            const QStringList now = shown();
            for (int i = 0; i < 9; ++i)
                QCOMPARE(now[i], i < failing ? sodium()[i] : before[i]);
        }
        // The program goes on working once writes succeed again.
        click("Command3");
        QCOMPARE(shown(), sodium());
        QCOMPARE(reported.size(), 1);
    }

    void screenReaderHearsElementsAndValues()
    {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(control("Command3"));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Sodík, Na"));
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Alkalické kovy"));
        // Each value is read once with its caption: the value label's name is the value alone, and its
        // caption is the label that labels it (flat review read "Teplota tání Teplota tání: 97,81").
        // An empty box takes its caption's name, as Qt names an unnamed widget by its label.
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(control("Label6"));
        QCOMPARE(value->text(QAccessible::Name), QStringLiteral("Teplota tání"));
        click("Command3");
        QCOMPARE(value->text(QAccessible::Name), QStringLiteral("97,81"));
        const auto labelledBy = value->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->text(QAccessible::Name), QStringLiteral("Teplota tání"));
        QCOMPARE(control<TextLabel>("Label6")->text(), QStringLiteral("97,81"));
    }

    // A selection is spoken at once without moving the focus: the name and symbol, each value with its
    // caption in the panel's order ("-" said as no value), then the description. Guards against a
    // selection made in silence, a value read without its caption and a "-" read out as a dash.
    void selectionIsAnnounced_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spoken");
        const auto description = [](const char* button) {
            return toQString(ElementCatalogue::findByButton(button)->description);
        };
        QTest::newRow("iron")
            << "Command19"
            << "Železo, Fe; latinský název Ferrum; protonové číslo 26; oxidační číslo 2, 3, 4, 3; "
               "teplota tání 1535; teplota varu 2750; rok objevu bez údaje. " +
                   description("Command19");
        QTest::newRow("sodium") << "Command3"
                                << "Sodík, Na; latinský název Natrium; protonové číslo 11; oxidační číslo 1; "
                                   "teplota tání 97,81; teplota varu 882,9; rok objevu 1807. " +
                                       description("Command3");
        QTest::newRow("cobalt: the spaces after a value are not read")
            << "Command20"
            << "Kobalt, Co; latinský název Cobaltum; protonové číslo 27; oxidační číslo 2, 3; "
               "teplota tání 1495; teplota varu 2870; rok objevu 1735. " +
                   description("Command20");
        QTest::newRow("element 105: no values, an empty description")
            << "Command64"
            << "Unnilpentium, Unp; latinský název Unnilpentium; protonové číslo 105; oxidační číslo bez "
               "údaje; "
               "teplota tání bez údaje; teplota varu bez údaje; rok objevu bez údaje. Bez rozšířených údajů.";
        QTest::newRow("element 106: no values, the description a dash")
            << "Command65"
            << "Unnilhexium, Unh; latinský název Unnilhexium; protonové číslo 106; oxidační číslo bez údaje; "
               "teplota tání bez údaje; teplota varu bez údaje; rok objevu bez údaje. Bez rozšířených údajů.";
    }
    void selectionIsAnnounced()
    {
        QFETCH(QString, button);
        QFETCH(QString, spoken);
        QStringList announced;
        const platform::ScopedAnnouncementHook hook([&](const QString& text) { announced << text; });
        control(button)->setFocus();
        QTest::keyClick(control(button), Qt::Key_Space);
        QCOMPARE(announced, QStringList{spoken});
        QCOMPARE(QApplication::focusWidget(), control(button));
        // Selected again, it is spoken again.
        click(button);
        QCOMPARE(announced, (QStringList{spoken, spoken}));
    }

    // Where the platform has an accessibility layer (Windows' UI Automation, under Wine too), the
    // announcement reaches it as the events its bridge turns into speech: a notification shown and a
    // value change carrying the text, and no focus change. The notification has no name; the text is
    // its label, where Orca reads it for braille and its notification history (a name holding the text
    // too would hide the label from Orca). On Linux the Orca test hears it.
    void announcementReachesTheAccessibilityLayer()
    {
        askAsAScreenReader(m_form.get());
        if (!QAccessible::isActive())
            QSKIP("no accessibility layer on this platform");
        QString spoken;
        const platform::ScopedAnnouncementHook hook([&](const QString& text) { spoken = text; });
        control("Command19")->setFocus();
        g_told.clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTold);
        QTest::keyClick(control("Command19"), Qt::Key_Space);
        QAccessible::installUpdateHandler(previous);
        QVERIFY(spoken.startsWith(QStringLiteral("Železo, Fe; ")));
        const auto told = [&](QAccessible::Event type, const QString& value) {
            return std::any_of(g_told.begin(), g_told.end(), [&](const Told& t) {
                return t.type == type && t.role == QAccessible::Notification && t.name.isEmpty() &&
                       t.label == spoken && t.value == value;
            });
        };
        QVERIFY(told(QAccessible::ObjectShow, QString()));
        QVERIFY(told(QAccessible::ValueChanged, spoken));
        QVERIFY(std::none_of(g_told.begin(), g_told.end(),
                             [](const Told& t) { return t.type == QAccessible::Focus; }));
    }

    // To assistive technology the notification is a child of its window, as it is to Qt: the window
    // lists it, it names the window as its parent. It has no name of its own: its text is its one
    // child, a label (where Orca reads it), with no value for a client to read as a number; both are
    // shown to assistive technology from the first announcement on, and draw nothing.
    void announcementBelongsToItsWindow()
    {
        auto* announcement = new platform::Announcement(m_form.get());
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcement);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QVERIFY(notification->state().invisible);
        announcement->say(QStringLiteral("Železo, Fe"));
        announcement->say(QStringLiteral("Sodík, Na"));
        QVERIFY(notification->text(QAccessible::Name).isEmpty());
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface* label = notification->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Sodík, Na"));
        QCOMPARE(label->parent()->object(), announcement);
        QCOMPARE(notification->indexOfChild(label), 0);
        QVERIFY(!label->state().invisible);
        QVERIFY(!notification->state().invisible);
        QVERIFY(!notification->valueInterface());
        QVERIFY(!announcement->isVisible());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_form.get());
        QCOMPARE(notification->parent()->object(), m_form.get());
        const int index = window->indexOfChild(notification);
        QVERIFY(index >= 0);
        QCOMPARE(window->child(index)->object(), announcement);
    }

    // Where the platform has an accessibility layer, each announcement hides the one before: shows and
    // hides come in pairs, and one at most is shown.
    void announcementsAreShownAndHiddenInPairs()
    {
        askAsAScreenReader(m_form.get());
        if (!QAccessible::isActive())
            QSKIP("no accessibility layer on this platform");
        g_told.clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTold);
        click("Command19");
        click("Command3");
        QAccessible::installUpdateHandler(previous);
        QStringList shownAndHidden;
        for (const Told& t : g_told) {
            const QString element = t.label.section(QLatin1Char(','), 0, 0);
            if (t.role == QAccessible::Notification && t.type == QAccessible::ObjectShow)
                shownAndHidden << QStringLiteral("show ") + element;
            else if (t.role == QAccessible::Notification && t.type == QAccessible::ObjectHide)
                shownAndHidden << QStringLiteral("hide ") + element;
        }
        QCOMPARE(shownAndHidden, (QStringList{"show Železo", "hide Železo", "show Sodík"}));
    }

    // Without a screen reader a selection makes nothing for one: no object is added to the window.
    void nothingIsMadeForAbsentScreenReaders()
    {
        if (QAccessible::isActive())
            QSKIP("a screen reader's layer is active");
        const qsizetype before = m_form->children().size();
        click("Command19");
        click("Command3");
        QCOMPARE(m_form->children().size(), before);
    }

    // "Where am I" reads the button's description: the shown element says that it is shown, and the one
    // shown before goes back to its category alone, so that passing over it says no more than before.
    void shownElementSaysSo()
    {
        const auto description = [this](const char* button) {
            return QAccessible::queryAccessibleInterface(control(button))->text(QAccessible::Description);
        };
        click("Command19");
        QCOMPARE(description("Command19"), QStringLiteral("Kovy. Zobrazený prvek"));
        click("Command3");
        QCOMPARE(description("Command3"), QStringLiteral("Alkalické kovy. Zobrazený prvek"));
        QCOMPARE(description("Command19"), QStringLiteral("Kovy"));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
