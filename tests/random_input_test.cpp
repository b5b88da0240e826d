// Seeded random input over every window of the program: mouse clicks, keys and window opens and closes.
// After each event the program must still hold its invariants. A failure names its seed and step;
// LUMIVAR_SEED with LUMIVAR_EVENTS replays one run; LUMIVAR_EVENTS alone sets the length of each seed's run.
#include "app/shell.h"
#include "catalogue/element_catalogue.h"
#include "platform/a11y/roles.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/square.h"
#include "platform/widgets/text_label.h"
#include "quiet_offscreen.h"
#include "shown_texts.h"
#include "ui/about/form2.h"
#include "ui/author/form3.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

// One child control as the design comparison sees it; the defaulted == compares all four fields,
// so a change in any one of them makes two snapshots differ.
struct ControlState {
    QString name;
    QRect rect;
    QString font;
    QString colours;
    bool operator==(const ControlState&) const = default;
};

// Records each direct child widget of client in children() order, so two snapshots are equal only
// when the same controls exist in the same order; grandchildren and children that are not widgets
// are not looked at.
QList<ControlState> snapshot(QWidget* client)
{
    QList<ControlState> state;
    for (QObject* child : client->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        // Colours, the per-type extras, the chosen texts and the visibility flag are packed into
        // one string, so this one field catches a change in any of them.
        QString colours =
            w->palette().color(QPalette::Window).name() + w->palette().color(QPalette::WindowText).name();
        if (auto* b = qobject_cast<platform::FaceButton*>(w))
            colours += b->faceColour().name() + b->text();
        if (auto* s = qobject_cast<platform::Square*>(w))
            colours += s->fill().name();
        // Labels named Label1 to Label8 and Label17 leave their text out, so only those labels may
        // change their text without breaking the design comparison; every other label's text must
        // stay fixed.
        if (auto* l = qobject_cast<platform::TextLabel*>(w);
            l && l->objectName() != "Label17" &&
            !QRegularExpression("^Label[1-8]$").match(l->objectName()).hasMatch())
            colours += l->text();
        state << ControlState{w->objectName(), w->geometry(), w->font().toString(),
                              colours + (w->isVisible() ? "v" : "h")};
    }
    return state;
}

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

    QList<QStringList> m_elementTexts;

    // Returns an empty string while every invariant holds, else a message for the first check that
    // fails; the checks run in this order, so the message names the earliest failing one.
    QString invariantBroken(Shell& shell, const QList<ControlState>& design)
    {
        QWidget* client = shell.form1().centralWidget();
        if (snapshot(client) != design)
            return QStringLiteral("a control of the main window changed its place, colours, font or text");
        const QStringList shown = shownOn(client);
        // Nine empty texts pass as the state before any selection; otherwise the nine texts must
        // equal one catalogue record's texts as a whole, so a mix of two elements fails. The
        // message leaves out the first text.
        if (shown != QStringList(9, QString()) && !m_elementTexts.contains(shown))
            return QStringLiteral("the labels show no single element: ") + shown.mid(1).join(u'|');
        // Counts top-level widgets by name whether they are shown or hidden, so a second instance
        // fails even while it is closed.
        int about = 0, author = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            about += w->objectName() == "Form2";
            author += w->objectName() == "Form3";
        }
        if (about > 1 || author > 1)
            return QStringLiteral("more than one About or Author window");
        if (!shell.form1().isVisible())
            return QStringLiteral("the main window is gone");
        return {};
    }

private slots:
    void initTestCase()
    {
        quietOffscreenNotes();
        platform::describeRolesToScreenReaders();
        for (const ElementRecord& r : ElementCatalogue::records())
            m_elementTexts << shownTexts(r);
    }

    // With LUMIVAR_SEED set, only one replay row is made, and its length comes from LUMIVAR_EVENTS
    // alone, which reads as 0 when unset. Otherwise each of three fixed seeds gets a row of the
    // same length.
    void invariantsHold_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("events");
        if (qEnvironmentVariableIsSet("LUMIVAR_SEED")) {
            QTest::newRow("replay") << quint32(qEnvironmentVariableIntValue("LUMIVAR_SEED"))
                                    << qEnvironmentVariableIntValue("LUMIVAR_EVENTS");
            return;
        }
        const int events = qEnvironmentVariableIsSet("LUMIVAR_EVENTS")
                               ? qEnvironmentVariableIntValue("LUMIVAR_EVENTS")
                               : 20000;
        for (quint32 seed : {1u, 20261212u, 4242u})
            QTest::addRow("seed %u, %d events", seed, events) << seed << events;
    }
    void invariantsHold()
    {
        QFETCH(quint32, seed);
        QFETCH(int, events);
        int endRuns = 0;
        // Ends of the run are only counted here, and the check after the loop demands that none of
        // the random input ended the run.
        const ScopedEndRun endRun([&] { ++endRuns; });
        Shell shell;
        Form1& form = shell.form1();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* client = form.centralWidget();
        // The layout taken right after showing is the design that every later step is compared
        // with.
        const QList<ControlState> design = snapshot(client);

        // One engine seeded from the row makes the run reproducible; every pick draws from it, so
        // the same seed and event count replay the same steps in the same order.
        std::mt19937 random(seed);
        // Yields 0 to n-1 as the remainder of one draw; n must be positive, since zero would
        // divide by zero.
        const auto pick = [&](int n) { return int(random() % quint32(n)); };
        const QList<Qt::Key> keys{Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                  Qt::Key_Escape, Qt::Key_Left,    Qt::Key_Right, Qt::Key_Up,
                                  Qt::Key_Down,   Qt::Key_A,       Qt::Key_N,     Qt::Key_H,
                                  Qt::Key_Z,      Qt::Key_Enter};
        for (int step = 0; step < events; ++step) {
            QString what;
            // Ten outcomes weight the events: three each for clicks and keys, and one each for a
            // shortcut, input to a secondary window, a close and a menu command.
            switch (pick(10)) {
            case 0:
            case 1:
            case 2: { // a click anywhere on the main window's client area
                const QPoint p(pick(client->width()), pick(client->height()));
                QWidget* target = client->childAt(p);
                what = QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y());
                // childAt gives the deepest child under the point, and the click goes to it in
                // that child's own coordinates; an empty spot is clicked on client itself.
                QTest::mouseClick(target ? target : client, Qt::LeftButton, {},
                                  target ? target->mapFrom(client, p) : p);
                break;
            }
            case 3:
            case 4:
            case 5: { // a key to whatever has the focus
                const Qt::Key key = keys[pick(int(keys.size()))];
                what = QStringLiteral("key %1").arg(QKeySequence(key).toString());
                // When no widget has the focus, the key goes to the main window.
                QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
                QTest::keyClick(focus, key);
                break;
            }
            case 6: { // a shortcut while the main window is active
                // Activated first so that the shortcut reaches the main window even while a
                // secondary one is active.
                form.activateWindow();
                const bool about = pick(2);
                what = about ? "Ctrl+O" : "Ctrl+A";
                QTest::keyClick(&form, about ? Qt::Key_O : Qt::Key_A, Qt::ControlModifier);
                break;
            }
            case 7: { // a click or a key in a secondary window, if one is open
                QWidget* w = pick(2) ? static_cast<QWidget*>(shell.form2Holder())
                                     : static_cast<QWidget*>(shell.form3Holder());
                what = "input to a secondary window";
                // A holder that was never created or is hidden takes no input; the choice of
                // window has already drawn from the engine either way.
                if (w && w->isVisible()) {
                    const QPoint p(pick(w->width()), pick(w->height()));
                    QWidget* target = w->childAt(p);
                    QTest::mouseClick(target ? target : w, Qt::LeftButton, {},
                                      target ? target->mapFrom(w, p) : p);
                    QTest::keyClick(w, keys[pick(int(keys.size()))]);
                }
                break;
            }
            case 8: { // close a secondary window
                QWidget* w = pick(2) ? static_cast<QWidget*>(shell.form2Holder())
                                     : static_cast<QWidget*>(shell.form3Holder());
                what = "close a secondary window";
                if (w)
                    w->close();
                break;
            }
            default: // the menu commands themselves
                what = "menu command";
                pick(2) ? shell.mnuOprogramuItem_Click() : shell.mnuAutorItem_Click();
                break;
            }
            // Lets queued events from the step take effect before the invariants are read.
            QApplication::processEvents();
            const QString broken = invariantBroken(shell, design);
            if (!broken.isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(what, broken)));
        }
        QCOMPARE(endRuns, 0);
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
