// The shell and the menu as a user drives them: the secondary windows' lifetime, the shortcuts and the
// end of the run, with the About and Author windows as their designs give them.
#include "app/shell.h"
#include "design_font.h"
#include "platform/a11y/announcement.h"
#include "platform/a11y/roles.h"
#include "platform/design/zoom.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"
#include "ui/about/form2.h"
#include "ui/author/form3.h"
#include "ui/main/form1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <memory>

class ShellTest : public QObject {
    Q_OBJECT

    int m_endRuns = 0;
    // For the whole test run the end of the run only counts; the real one ends the process.
    const ScopedEndRun m_endRun{[this] { ++m_endRuns; }};
    std::unique_ptr<Shell> m_shell;

    Form1& main() { return m_shell->form1(); }
    QList<QAction*> entries() { return main().menuBar()->findChild<QMenu*>("mnuTabulaItem")->actions(); }
    int visibleWindows(const char* name)
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String(name) && w->isVisible();
        return n;
    }
    bool activateMain()
    {
        main().activateWindow();
        return QTest::qWaitForWindowActive(&main());
    }
    QStringList labelTexts(QWidget* w)
    {
        QStringList texts;
        for (auto* l : w->findChildren<platform::TextLabel*>())
            texts << l->objectName() + "=" + l->text();
        return texts;
    }

private slots:
    // As the program does at start-up: the roles screen readers get for its own controls.
    void initTestCase() { platform::describeRolesToScreenReaders(); }

    void init()
    {
        m_endRuns = 0;
        m_shell = std::make_unique<Shell>();
        main().show();
        QVERIFY(activateMain());
    }
    void cleanup() { m_shell.reset(); }

    void menuIsAsDesigned()
    {
        QMenu* top = main().menuBar()->findChild<QMenu*>("mnuTabulaItem");
        QVERIFY(top);
        QCOMPARE(main().menuBar()->actions().size(), 1);
        QCOMPARE(top->title(), QStringLiteral("Lumivar"));
        const QList<QAction*> items = entries();
        QCOMPARE(items.size(), 3);
        const QStringList names{"mnuOprogramuItem", "mnuAutorItem", "mnuKonecItem"};
        // "Konec" carries eight spaces in its caption.
        const QStringList captions{"O programu", "Autor", QStringLiteral("Konec") + QString(8, u' ')};
        const QList<QKeySequence> keys{QKeySequence("Ctrl+O"), QKeySequence("Ctrl+A"),
                                       QKeySequence("Ctrl+K")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->text(), captions[i]);
            QCOMPARE(items[i]->shortcut(), keys[i]);
            QVERIFY(items[i]->isEnabled() && items[i]->isVisible() && !items[i]->isCheckable());
            QVERIFY(!items[i]->isSeparator());
        }
    }

    // A screen reader names each entry by its caption without the blank space that lays out the menu,
    // while the drawn caption keeps it; the entries still act when the reader presses them. Guards
    // against "Konec" read with its eight spaces, a caption trimmed where it is drawn, and entries that
    // lose their place, shortcut or action to a screen reader.
    void menuEntriesAreNamedWithoutTheirBlankSpace_data()
    {
        QTest::addColumn<int>("entry"); // -1: the menu bar's entry, else a drop-down entry
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accelerator");
        QTest::addColumn<QString>("action");
        QTest::newRow("Lumivar") << -1 << "Lumivar"
                                 << "Lumivar" << QString() << QAccessibleActionInterface::showMenuAction();
        QTest::newRow("O programu") << 0 << "O programu"
                                    << "O programu"
                                    << "Ctrl+O" << QAccessibleActionInterface::pressAction();
        QTest::newRow("Autor") << 1 << "Autor"
                               << "Autor"
                               << "Ctrl+A" << QAccessibleActionInterface::pressAction();
        QTest::newRow("Konec") << 2 << QStringLiteral("Konec") + QString(8, u' ') << "Konec"
                               << "Ctrl+K" << QAccessibleActionInterface::pressAction();
    }
    void menuEntriesAreNamedWithoutTheirBlankSpace()
    {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, accelerator);
        QFETCH(QString, action);
        QMenu* top = main().menuBar()->findChild<QMenu*>("mnuTabulaItem");
        QWidget* shownIn = entry < 0 ? static_cast<QWidget*>(main().menuBar()) : top;
        QAction* shown = entry < 0 ? top->menuAction() : entries()[entry];
        if (entry >= 0) {
            top->popup(QPoint(0, 0));
            QTRY_VERIFY(top->isVisible());
        }

        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(shownIn);
        QAccessibleInterface* item = menu->child(std::max(entry, 0));
        QVERIFY(item && item->isValid());
        QCOMPARE(item->object(), shown);
        QCOMPARE(shown->text(), caption);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->text(QAccessible::Accelerator), accelerator);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QVERIFY(!item->state().disabled && !item->state().invisible);
        QCOMPARE(item->parent(), menu);
        QCOMPARE(menu->indexOfChild(item), std::max(entry, 0));
        const QRect drawn = entry < 0 ? main().menuBar()->actionGeometry(shown) : top->actionGeometry(shown);
        QCOMPARE(item->rect(), drawn.translated(shownIn->mapToGlobal(QPoint(0, 0))));
        // The menu bar's entry holds the drop-down.
        QCOMPARE(item->childCount(), entry < 0 ? 1 : 0);
        if (entry < 0)
            QCOMPARE(item->child(0), QAccessible::queryAccessibleInterface(top));

        QCOMPARE(item->actionInterface()->actionNames(), QStringList{action});
        item->actionInterface()->doAction(action);
        if (entry < 0) {
            QTRY_VERIFY(top->isVisible());
            QTest::keyClick(top, Qt::Key_Escape);
            QTRY_VERIFY(!top->isVisible());
        } else {
            QCOMPARE(visibleWindows("Form2"), entry == 0 ? 1 : 0);
            QCOMPARE(visibleWindows("Form3"), entry == 1 ? 1 : 0);
            QCOMPARE(m_endRuns, entry == 2 ? 1 : 0);
        }
    }

    void noSecondaryWindowAtStart()
    {
        QVERIFY(!m_shell->form2Holder());
        QVERIFY(!m_shell->form3Holder());
        QCOMPARE(visibleWindows("Form2") + visibleWindows("Form3"), 0);
    }

    void commandsAndShortcutsAct_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("key"); // 0: choose the entry instead of pressing its shortcut
        QTest::addColumn<int>("about");
        QTest::addColumn<int>("author");
        QTest::addColumn<int>("endRuns");
        QTest::newRow("O programu") << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("Ctrl+O") << 0 << int(Qt::Key_O) << 1 << 0 << 0;
        QTest::newRow("Autor") << 1 << 0 << 0 << 1 << 0;
        QTest::newRow("Ctrl+A") << 1 << int(Qt::Key_A) << 0 << 1 << 0;
        QTest::newRow("Konec") << 2 << 0 << 0 << 0 << 1;
        QTest::newRow("Ctrl+K") << 2 << int(Qt::Key_K) << 0 << 0 << 1;
    }
    void commandsAndShortcutsAct()
    {
        QFETCH(int, entry);
        QFETCH(int, key);
        QFETCH(int, about);
        QFETCH(int, author);
        QFETCH(int, endRuns);
        for (int i = 0; i < 2; ++i) { // a second time changes nothing: one instance each
            if (key)
                QTest::keyClick(&main(), Qt::Key(key), Qt::ControlModifier);
            else
                entries()[entry]->trigger();
            QCOMPARE(visibleWindows("Form2"), about);
            QCOMPARE(visibleWindows("Form3"), author);
            QCOMPARE(m_endRuns, endRuns * (i + 1));
            QVERIFY(activateMain());
        }
    }

    void closedWindowComesBackTheSame()
    {
        entries()[0]->trigger();
        Form2* about = m_shell->form2Holder();
        const QStringList texts = labelTexts(about);
        const QSize size = about->size();
        about->close();
        QCOMPARE(visibleWindows("Form2"), 0);
        entries()[0]->trigger();
        QCOMPARE(m_shell->form2Holder(), about);
        QCOMPARE(visibleWindows("Form2"), 1);
        QCOMPARE(labelTexts(about), texts);
        QCOMPARE(about->size(), size);
    }

    void elementsWorkBesideBothWindows()
    {
        entries()[0]->trigger();
        entries()[1]->trigger();
        QVERIFY(activateMain());
        QTest::mouseClick(main().centralWidget()->findChild<QWidget*>("Command3"), Qt::LeftButton);
        QCOMPARE(main().centralWidget()->findChild<platform::TextLabel*>("Label1")->text(),
                 QStringLiteral("Sodík"));
        QCOMPARE(visibleWindows("Form2") + visibleWindows("Form3"), 2);
    }

    void openingAndClosingTheMenuChangesNothing()
    {
        QMenu* top = main().menuBar()->findChild<QMenu*>("mnuTabulaItem");
        top->popup(QPoint(0, 0));
        QTRY_VERIFY(top->isVisible());
        QTest::keyClick(top, Qt::Key_Escape);
        QTRY_VERIFY(!top->isVisible());
        QCOMPARE(visibleWindows("Form2") + visibleWindows("Form3"), 0);
        QCOMPARE(m_endRuns, 0);
        QCOMPARE(entries().size(), 3);
    }

    void aboutWindowAsDesigned()
    {
        entries()[0]->trigger();
        Form2* about = m_shell->form2Holder();
        QCOMPARE(about->windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(about->size(), QSize(434, 113));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowFlags() & Qt::Tool);
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(0xFFFFC0));
        auto* label1 = about->findChild<platform::TextLabel*>("Label1");
        auto* label2 = about->findChild<platform::TextLabel*>("Label2");
        QCOMPARE(label1->geometry(), QRect(16, 8, 401, 89));
        QCOMPARE(label2->geometry(), QRect(328, 96, 81, 25)); // reaches past the client area's bottom
        VERIFY_DESIGN_FONT(label1->font(), QStringLiteral("Arial"), 11, 700);
        VERIFY_DESIGN_FONT(label2->font(), QStringLiteral("Times New Roman"), 13, 700);
        QVERIFY(!label1->autoFillBackground() && !label2->autoFillBackground());
        QCOMPARE(label2->text(), QStringLiteral("Krastovic"));
        QVERIFY(label1->text().startsWith(QStringLiteral("Druhá verze programu, stejně jako první")));
        QVERIFY(label1->text().contains(
            QStringLiteral("rozdílné ůdaje v rozšířených údajích a zakladních údajích.To je")));
        QVERIFY(label1->text().endsWith(QStringLiteral("z které sem data čerpal.")));
        QVERIFY(label1->wrappedLines().size() > 3); // wrapped within its width, not one long line
        QVERIFY(label1->wrappedLines().size() * label1->fontMetrics().height() <= label1->height());
    }

    void authorWindowShowsThePictureUnscaled()
    {
        entries()[1]->trigger();
        Form3* author = m_shell->form3Holder();
        QCOMPARE(author->windowTitle(), QStringLiteral("Autor"));
        QCOMPARE(author->size(), QSize(488, 197));
        auto* image = author->findChild<platform::Picture*>("Image1");
        QCOMPARE(image->geometry(), QRect(0, 0, 490, 201));
        QCOMPARE(image->image().size(), QSize(490, 201));
        const QImage shown = author->grab().toImage();
        QCOMPARE(shown.size() / shown.devicePixelRatio(), QSize(488, 197));
        for (const QPoint p : {QPoint(0, 0), QPoint(487, 196), QPoint(100, 100)})
            QCOMPARE(shown.pixelColor(p), image->image().pixelColor(p));
    }

    // A shown secondary window takes the keyboard, is a window to a screen reader and is read: its
    // focus is on what it shows, Escape closes it and the keyboard goes back to the element it left,
    // Ctrl+K ends the run from it. Guards against a window announced as a filler, a window without a
    // control to read, and an Escape that does nothing. (The offscreen platform activates every shown
    // window; that the program asks for it is heard in the Orca test.)
    void secondaryWindowTakesTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("read"); // what the focused control gives a screen reader, its start
        QTest::newRow("About") << int(Qt::Key_O) << "Form2"
                               << "O programu"
                               << "Label1" << int(QAccessible::StaticText) << "Druhá verze programu, ";
        QTest::newRow("Author") << int(Qt::Key_A) << "Form3"
                                << "Autor"
                                << "Image1" << int(QAccessible::Graphic)
                                << "Krastovic, 1998, e-mail: krastovic@example.org, "
                                   "http://www.example.org/lumivar";
    }
    void secondaryWindowTakesTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(int, role);
        QFETCH(QString, read);
        QWidget* element = main().centralWidget()->findChild<QWidget*>("Command19");
        element->setFocus();
        QTest::keyClick(&main(), Qt::Key(key), Qt::ControlModifier);
        QWidget* shown = window == "Form2" ? static_cast<QWidget*>(m_shell->form2Holder())
                                           : static_cast<QWidget*>(m_shell->form3Holder());
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);

        QAccessibleInterface* windowToReader = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(windowToReader->role(), QAccessible::Window);
        QCOMPARE(windowToReader->text(QAccessible::Name), title);
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(int(focused->role()), role);
        QVERIFY2(focused->text(QAccessible::Name).startsWith(read),
                 qPrintable(focused->text(QAccessible::Name)));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        QCOMPARE(QApplication::focusWidget(), element);

        // Shown again, Ctrl+K there ends the run.
        QTest::keyClick(&main(), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(m_endRuns, 1);
    }

    // Ctrl+plus up to the first step that would not fit this screen (offscreen's 800 x 600 fits none
    // above 100 %, Wine's larger display a few): that step changes nothing and a screen reader is told
    // why, once; a command with nothing to do (out at 100 %) says nothing.
    void aZoomStepThatDoesNotFitIsRefusedAloud()
    {
        QStringList announced;
        const platform::ScopedAnnouncementHook hook([&](const QString& text) { announced << text; });
        int before = platform::zoomPercent();
        while (announced.isEmpty() && platform::zoomPercent() < platform::kZoomSteps.back()) {
            before = platform::zoomPercent();
            QTest::keyClick(&main(), Qt::Key_Plus, Qt::ControlModifier);
            QVERIFY(platform::zoomPercent() > before || !announced.isEmpty());
        }
        if (announced.isEmpty()) {
            m_shell->zoom(platform::ZoomCommand::Reset);
            QSKIP("this screen holds every step");
        }
        QCOMPARE(platform::zoomPercent(), before);
        QVERIFY(
            !platform::fitsScreenAt(main(), before, platform::zoomStep(before, platform::ZoomCommand::In)));
        QCOMPARE(announced,
                 QStringList{QStringLiteral("Větší zvětšení není možné: okno by se nevešlo na obrazovku.")});
        m_shell->zoom(platform::ZoomCommand::Reset);
        QCOMPARE(platform::zoomPercent(), 100);
        m_shell->zoom(platform::ZoomCommand::Out);
        QCOMPARE(announced.size(), 1);
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
