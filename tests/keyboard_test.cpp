// The keyboard over the element grid as a user meets it: arrows, Home and End move the focus along the
// table, typed letters move it to an element by its symbol or Czech name; none of this selects, and
// Tab, Space, Enter and the menu shortcuts do what they did before.
#include "app/shell.h"
#include "catalogue/element_catalogue.h"
#include "platform/a11y/roles.h"
#include "screen_reader.h"
#include "shown_texts.h"
#include "ui/main/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using platform::toQString;

// The tables name elements by the symbols on their buttons.
const ElementRecord* withSymbol(const QString& symbol)
{
    // Scans the catalogue's records in order and keeps the first whose symbol equals the given
    // text exactly, so "na" finds nothing where "Na" finds sodium; an unknown symbol gives null.
    const auto records = ElementCatalogue::records();
    const auto it = std::find_if(records.begin(), records.end(),
                                 [&symbol](const ElementRecord& r) { return toQString(r.symbol) == symbol; });
    return it == records.end() ? nullptr : &*it;
}

// The symbol of the element whose button w is, or what else w is.
QString symbolOf(const QWidget* w)
{
    // A null focus becomes readable text, so a failing comparison prints "(no focus)" instead of
    // dereferencing null.
    if (!w)
        return QStringLiteral("(no focus)");
    // Buttons are found by their object name; any other widget falls back to its own object name,
    // so a failure message still names the control that holds the focus.
    const ElementRecord* r = ElementCatalogue::findByButton(w->objectName().toStdString());
    return r ? toQString(r->symbol) : w->objectName();
}

// What the accessibility layer is told gains the focus.
QList<QObject*> g_focusEvents;
// Installed as the accessibility update handler only while a key is sent in
// focusReachesTheAccessibilityLayer; it keeps Focus events in arrival order, so the list's last
// entry is the latest object said to gain the focus.
void recordFocusEvents(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        g_focusEvents << event->object();
}

} // namespace

// Each case gets a new Shell from init and loses it in cleanup, so focus, selection and open
// windows never carry over from one case to the next.
class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> m_shell;
    // Set back to zero in init and raised by m_endRun's callback, so after a case it holds how
    // many times Ctrl+K ran in that case.
    int m_endRuns = 0;
    // Ctrl+K is counted, not obeyed, for the whole run of the test; the real end is restored after it.
    const ScopedEndRun m_endRun{[this] { ++m_endRuns; }};
    QStringList m_selected; // what the panel shows before each case: fluorine, the longest texts

    // Valid only between init and cleanup; outside them m_shell is empty.
    Form1& main() { return m_shell->form1(); }
    QWidget* button(const QString& symbol)
    {
        const ElementRecord* r = withSymbol(symbol);
        // Only direct children of the central widget are searched; an unknown symbol or a missing
        // button gives null, which focusOn reports.
        return r ? main().centralWidget()->findChild<QWidget*>(buttonName(*r), Qt::FindDirectChildrenOnly)
                 : nullptr;
    }
    // Uses the application's focus widget, which may belong to another window;
    // menuShortcutsStillAct therefore asks the main window directly.
    QString focused() const { return symbolOf(QApplication::focusWidget()); }
    // Where the keys go: the main window's focused control (never null, unlike the application's
    // focus widget while another window is active).
    QWidget* keyboard() { return main().focusWidget(); }
    // Compared with m_selected after a key to show that moving the focus selected nothing.
    QStringList shown() { return shownOn(main().centralWidget()); }
    void focusOn(const QString& symbol)
    {
        QWidget* b = button(symbol);
        // Prints the symbol that was asked for when no button has it.
        QVERIFY2(b, qPrintable(symbol));
        b->setFocus();
        // Checks that the focus really landed, so a failed move later in the case is not a focus
        // that never started where the row says.
        QCOMPARE(focused(), symbol);
    }
    int visibleWindows(const char* name)
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String(name) && w->isVisible();
        return n;
    }

    // Types letters into the focused button, gapMs apart by the key events' own times, as a keyboard
    // stamps them; the time between letters is never waited for.
    void type(const QString& letters, int gapMs = 100)
    {
        // Each call restarts its stamps here. For "na" with a 1500 ms gap, n is stamped 5,000,000
        // and a 5,001,500; with -500, a is stamped 4,999,500, earlier than n.
        qint64 at = 5'000'000;
        for (const QChar letter : letters) {
            // Qt's key code for a letter is the code point of its capital.
            const int key = letter.toUpper().unicode();
            // A capital carries Shift as a real keyboard would send it, while the event text keeps
            // the letter as typed.
            const Qt::KeyboardModifiers modifiers = letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            // Press and release share one stamp; the gap is added only after both are sent.
            for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(kind, key, modifiers, QString(letter));
                event.setTimestamp(quint64(at));
                // Delivered at once to the main window's focused control, so each letter reaches
                // the button the previous letter moved the focus to.
                QApplication::sendEvent(keyboard(), &event);
            }
            at += gapMs;
        }
    }

private slots:
    // As the program does at start-up: the roles screen readers get for its own controls.
    void initTestCase() { platform::describeRolesToScreenReaders(); }

    void init()
    {
        m_endRuns = 0;
        // A new Shell each case starts with its default focus and no selection.
        m_shell = std::make_unique<Shell>();
        main().show();
        main().activateWindow();
        // Without an active window the focus cannot be set and keys do not reach the buttons, so
        // every later check would fail.
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        // Selecting fluorine gives a known panel; every case then compares against it to prove its
        // keys selected nothing.
        QTest::mouseClick(button("F"), Qt::LeftButton);
        // The expected texts come from the same helper the earlierKeys case uses for its own
        // selections.
        m_selected = shownTexts(*withSymbol("F"));
        QCOMPARE(shown(), m_selected);
    }
    void cleanup() { m_shell.reset(); }

    void arrowsMoveAlongTheGrid_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // Modifiers default to none, so most rows name only their start, key and expected element.
        auto row = [](const char* name, const char* start, Qt::Key key, const char* expected,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(name) << QString(start) << int(key) << int(modifiers) << QString(expected);
        };
        row("Down from H to Li", "H", Qt::Key_Down, "Li");
        row("Up from Li to H", "Li", Qt::Key_Up, "H");
        row("Up from H stays (the Tab order wrapped to Es)", "H", Qt::Key_Up, "H");
        row("Left from H stays", "H", Qt::Key_Left, "H");
        row("Right from H across the empty cells to He", "H", Qt::Key_Right, "He");
        row("Left from He across the empty cells to H", "He", Qt::Key_Left, "H");
        row("Right from He stays", "He", Qt::Key_Right, "He");
        row("Down from He to Ne", "He", Qt::Key_Down, "Ne");
        row("Up from B stays: nothing above column 13", "B", Qt::Key_Up, "B");
        row("Left from B across the gap to Be", "B", Qt::Key_Left, "Be");
        row("Right from Mg across the gap to Al", "Mg", Qt::Key_Right, "Al");
        row("Left at a row's first element stays", "Na", Qt::Key_Left, "Na");
        row("Up from Sc stays: nothing above column 3", "Sc", Qt::Key_Up, "Sc");
        row("Down from Ba to Ra", "Ba", Qt::Key_Down, "Ra");
        row("Down from La to Ac", "La", Qt::Key_Down, "Ac");
        row("Down from Ac into the lanthanoid row", "Ac", Qt::Key_Down, "Ce");
        row("Down from Unh into the lanthanoid row", "Unh", Qt::Key_Down, "Pm");
        row("Up from Ce back to Ac", "Ce", Qt::Key_Up, "Ac");
        row("Up from Pr back to Unq", "Pr", Qt::Key_Up, "Unq");
        row("Up from Tb past the empty cells of period 7 to Pt", "Tb", Qt::Key_Up, "Pt");
        row("Down from Pt past the empty cells of period 7 to Tb", "Pt", Qt::Key_Down, "Tb");
        row("Down from Hg to Ho, placed by its cell, not its name", "Hg", Qt::Key_Down, "Ho");
        row("Down from Ho to Es", "Ho", Qt::Key_Down, "Es");
        row("Up from Es to Ho", "Es", Qt::Key_Up, "Ho");
        row("Down from Ce into the actinoid row", "Ce", Qt::Key_Down, "Th");
        row("Down from Lr stays: the bottom row", "Lr", Qt::Key_Down, "Lr");
        row("Down from Fr stays: nothing below column 1", "Fr", Qt::Key_Down, "Fr");
        row("Down from Rn stays: nothing below column 18", "Rn", Qt::Key_Down, "Rn");
        row("Right from Unh stays: the end of period 7", "Unh", Qt::Key_Right, "Unh");
        row("Left from Ce stays: the start of its row", "Ce", Qt::Key_Left, "Ce");
        row("Right from Dy to Ho", "Dy", Qt::Key_Right, "Ho");
        row("Left from Fm to Es", "Fm", Qt::Key_Left, "Es");
        row("Home from Fe to K", "Fe", Qt::Key_Home, "K");
        row("End from Fe to Kr", "Fe", Qt::Key_End, "Kr");
        row("Home from K stays", "K", Qt::Key_Home, "K");
        row("End from H across the empty cells to He", "H", Qt::Key_End, "He");
        row("End from Ac to Unh", "Ac", Qt::Key_End, "Unh");
        row("Home from Ho to Ce", "Ho", Qt::Key_Home, "Ce");
        row("End from Ho to Lu", "Ho", Qt::Key_End, "Lu");
        row("Home from Es to Th", "Es", Qt::Key_Home, "Th");
        row("End from Lr stays", "Lr", Qt::Key_End, "Lr");
        // The keypad and Shift variants expect the same moves as the plain arrows.
        row("keypad Down from H to Li", "H", Qt::Key_Down, "Li", Qt::KeypadModifier);
        row("Shift+Right from H to He", "H", Qt::Key_Right, "He", Qt::ShiftModifier);
    }
    void arrowsMoveAlongTheGrid()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        focusOn(start);
        // The key goes to the main window's focused control, as a user's key would.
        QTest::keyClick(keyboard(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focused(), expected);
        // The panel is unchanged: an arrow moves the focus but never selects.
        QCOMPARE(shown(), m_selected);
    }

    void typingMovesToAnElement_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* start, const QString& typed, const char* expected,
                      int gapMs = 100) {
            QTest::newRow(name) << QString(start) << typed << gapMs << QString(expected);
        };
        row("n: the symbol N", "H", "n", "N");
        row("n a: the symbol Na", "H", "na", "Na");
        row("N A in capitals", "H", "NA", "Na");
        row("u: the symbol U", "H", "u", "U");
        // No symbol begins "Un", so the search falls back to names and lands on Unnilquadium,
        // shown by its symbol Unq.
        row("u n: no symbol, the first name, Unnilquadium", "H", "un", "Unq");
        row("u n q: the symbol Unq", "H", "unq", "Unq");
        row("u n h: the symbol Unh", "H", "unh", "Unh");
        row("unnilp: the name Unnilpentium", "H", "unnilp", "Unp");
        row("k r: the symbol Kr before the names Křemík and Krypton", "H", "kr", "Kr");
        row("kre: Křemík without its háček", "H", "kre", "Si");
        row("kře: Křemík with it", "H", "kře", "Si");
        row("s o: no symbol So, the name Sodík", "H", "so", "Na");
        row("sod: Sodík", "Ne", "sod", "Na");
        row("SOD in capitals", "H", "SOD", "Na");
        row("zel: Železo without diacritics", "H", "zel", "Fe");
        row("žel: Železo with them", "H", "žel", "Fe");
        row("z: the first name in Z by proton number, Železo", "Lr", "z", "Fe");
        row("med: Měď", "H", "med", "Cu");
        row("hor: Hořčík", "H", "hor", "Mg");
        row("str: Stroncium, before Stříbro", "H", "str", "Sr");
        row("stri: Stříbro once the i is typed", "H", "stri", "Ag");
        row("j: Jod, whose symbol is I", "H", "j", "I");
        row("x: Xenon", "H", "x", "Xe");
        // With nothing matching, the focus stays where it was instead of moving elsewhere.
        row("q: no match, the focus stays", "Na", "q", "Na");
        row("x q: the focus stays where x took it", "H", "xq", "Xe");
        // Letters 999 ms apart still extend the search, while 1500 ms apart start a new one and
        // "a" alone finds Argon.
        row("n a under a second apart: still one search", "H", "na", "Na", 999);
        row("n, a pause, a: a new search, Argon", "H", "na", "Ar", 1500);
        // A stamp earlier than the previous key's also starts a new search, as the pause does.
        row("a key stamped earlier than the last: a new search", "H", "na", "Ar", -500);
    }
    void typingMovesToAnElement()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(int, gapMs);
        QFETCH(QString, expected);
        focusOn(start);
        // The keys carry the row's gap in their stamps; the test itself does not wait.
        type(typed, gapMs);
        QCOMPARE(focused(), expected);
        QCOMPARE(shown(), m_selected);
    }

    void keysThatAreNotTyping_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Keys with Ctrl or Alt, a digit and Escape are not typing: the focus stays on Li and the
        // panel still shows fluorine.
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier);
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier);
        QTest::newRow("a digit") << int(Qt::Key_1) << int(Qt::NoModifier);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }
    void keysThatAreNotTyping()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        focusOn("Li");
        QTest::keyClick(keyboard(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focused(), QStringLiteral("Li"));
        QCOMPARE(shown(), m_selected);
    }

    // A move changes where the focus is, and the keys that were there before act from there.
    void earlierKeysActWhereTheFocusMoved_data()
    {
        QTest::addColumn<QString>("start");
        // With 0 the typed column is used instead of an arrow.
        QTest::addColumn<int>("arrow"); // 0: type instead
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("selected");
        // After an arrow or a search, Space and Enter select the element that now has the focus,
        // so the panel shows lithium or sodium.
        QTest::newRow("Space selects where Down moved")
            << "H" << int(Qt::Key_Down) << "" << int(Qt::Key_Space) << 0 << "Li"
            << "Li";
        QTest::newRow("Enter selects where typing moved")
            << "H" << 0 << "sod" << int(Qt::Key_Return) << 0 << "Na"
            << "Na";
        // Right takes H to He; Tab and Shift+Tab then step from He in the Tab order, reaching Tl
        // and Ne, and leave the selection on fluorine.
        QTest::newRow("Tab goes on in its order from where Right moved")
            << "H" << int(Qt::Key_Right) << "" << int(Qt::Key_Tab) << 0 << "Tl"
            << "F";
        QTest::newRow("Shift+Tab goes back in its order from where Right moved")
            << "H" << int(Qt::Key_Right) << "" << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << "Ne"
            << "F";
        // Typing "es" reaches Es, and Tab from there wraps round to H.
        QTest::newRow("Tab from Es, typed, wraps round to H")
            << "H" << 0 << "es" << int(Qt::Key_Tab) << 0 << "H"
            << "F";
    }
    void earlierKeysActWhereTheFocusMoved()
    {
        QFETCH(QString, start);
        QFETCH(int, arrow);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(QString, selected);
        focusOn(start);
        // Either one arrow or the typed letters move the focus before the key under test.
        if (arrow)
            QTest::keyClick(keyboard(), Qt::Key(arrow));
        else
            type(typed);
        QTest::keyClick(keyboard(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focused(), focus);
        // The panel is compared with the texts of the element the row expects to be selected.
        QCOMPARE(shown(), shownTexts(*withSymbol(selected)));
    }

    // Ctrl with the letters O, A and K stays a shortcut: no search for O, Ar or K.
    void menuShortcutsStillAct_data()
    {
        QTest::addColumn<int>("key");
        // Expected number of visible Form2 windows after the key; author counts Form3 and endRuns
        // counts Ctrl+K runs.
        QTest::addColumn<int>("about");
        QTest::addColumn<int>("author");
        QTest::addColumn<int>("endRuns");
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << 1 << 0 << 0;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << 0 << 1 << 0;
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << 0 << 0 << 1;
    }
    void menuShortcutsStillAct()
    {
        QFETCH(int, key);
        QFETCH(int, about);
        QFETCH(int, author);
        QFETCH(int, endRuns);
        focusOn("H");
        // Ctrl with the same letters that would otherwise start a search.
        QTest::keyClick(keyboard(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(visibleWindows("Form2"), about);
        QCOMPARE(visibleWindows("Form3"), author);
        QCOMPARE(m_endRuns, endRuns);
        // Asks the main window for its focused control, since Form2 or Form3 may now be active and
        // hold the application's focus.
        QCOMPARE(symbolOf(main().focusWidget()), QStringLiteral("H"));
        // A shortcut neither selects nor moves the focus off H.
        QCOMPARE(shown(), m_selected);
    }

    // A screen reader hears the element the focus reaches by an arrow or by typing as it does by Tab:
    // the button reports that it has the focus and, where the platform has an accessibility layer
    // (Windows has, under Wine too; the offscreen platform has none), the layer is told of the change.
    void focusReachesTheAccessibilityLayer_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key"); // 0: type instead
        QTest::addColumn<QString>("typed");
        // Every row ends on sodium: Tab and Down from Li, and typing "sod" from H.
        QTest::newRow("Tab from Li, as before") << "Li" << int(Qt::Key_Tab) << "";
        QTest::newRow("Down from Li") << "Li" << int(Qt::Key_Down) << "";
        QTest::newRow("typed sod") << "H" << 0 << "sod";
    }
    void focusReachesTheAccessibilityLayer()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, typed);
        focusOn(start);
        askAsAScreenReader(&main());
        // Read after the screen-reader query, so it tells whether this platform has a layer to be
        // told of focus changes.
        const bool layer = QAccessible::isActive();
        // Emptied so that only the events caused by this case's key remain.
        g_focusEvents.clear();
        // The previous handler is kept and restored right after the keys, so later cases get it
        // back.
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordFocusEvents);
        if (key)
            QTest::keyClick(keyboard(), Qt::Key(key));
        else
            type(typed);
        QAccessible::installUpdateHandler(previous);

        QAccessibleInterface* sodium = QAccessible::queryAccessibleInterface(button("Na"));
        // The button's accessible name joins the Czech name and the symbol.
        QCOMPARE(sodium->text(QAccessible::Name), QStringLiteral("Sodík, Na"));
        QVERIFY(sodium->state().focused);
        // The starting button no longer reports the focus.
        QVERIFY(!QAccessible::queryAccessibleInterface(button(start))->state().focused);
        if (layer) {
            QVERIFY(!g_focusEvents.isEmpty());
            // The latest focus event named the sodium button, the control the key moved the focus
            // to.
            QCOMPARE(g_focusEvents.last(), button("Na"));
        } else {
            qInfo("no accessibility layer on this platform: the buttons' focused states alone are checked");
        }
    }
};

// Creates the application and runs each private slot, with init and cleanup around every test case
// and row.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
