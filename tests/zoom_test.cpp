// The zoom as a user drives it with the keys and the wheel: at every step the windows, their controls and
// fonts are the design's times the zoom, what the accessibility layer reports is what is drawn, the ends
// and Ctrl+0 hold, and selection, focus and names stay as they were.
#include "app/shell.h"
#include "platform/a11y/roles.h"
#include "platform/design/zoom.h"
#include "platform/look/style.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/text_label.h"
#include "ui/about/form2.h"
#include "ui/author/form3.h"
#include "ui/main/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

using platform::ZoomCommand;

// A control of the design, by its rectangle in twips and its font's pixel size at 100 %.
struct Sample {
    const char* name;
    QRect twips;
    int pixelSize; // 0: a control that draws no text
};

// First and last element buttons by name and by proton number, one in rows 1, 7 and 9, each value label,
// the description box, a legend square and a legend text.
// clang-format off
const Sample kMainSamples[] = {
    {"Command1",   {  120,  360,   495,  495}, 13}, // H: first in name and focus order, row 1
    {"Command124", { 5400, 4320,   495,  495}, 13}, // Es: last by name, row 9
    {"Command65",  { 2520, 3240,   495,  495}, 11}, // Unh, element 106: last by number, row 7, the small font
    {"Command7",   {  120, 3240,   495,  495}, 13}, // Fr, row 7
    {"Command84",  { 8280,  360,   495,  495}, 13}, // He, row 1, column 18
    {"Label1",     {10800,  600,  1455,  255}, 11},
    {"Label2",     {10800,  840,  1455,  255}, 11},
    {"Label3",     {10800, 1080,  1455,  255}, 11},
    {"Label4",     {10800, 1320,  1455,  255}, 11},
    {"Label5",     {10800, 1560,  1455,  255}, 11},
    {"Label6",     {10800, 1800,  1455,  255}, 11},
    {"Label7",     {10800, 2040,  1455,  255}, 11},
    {"Label8",     {10800, 2280,  1455,  255}, 13},
    {"Label17",    {  360, 5760, 11055, 1935}, 11},
    {"Shape1",     { 8160, 3480,   255,  255},  0},
    {"Label18",    { 8520, 3480,  1575,  255}, 16},
};
// clang-format on

// The design's rectangle in pixels times the zoom, as exact edges.
QRectF expected(QRect twips, int percent)
{
    const double f = percent / 100.0 / 15.0;
    return QRectF(twips.x() * f, twips.y() * f, twips.width() * f, twips.height() * f);
}

bool withinOnePixel(QRect got, QRectF wanted)
{
    return std::abs(got.left() - wanted.left()) <= 1 && std::abs(got.top() - wanted.top()) <= 1 &&
           std::abs(got.x() + got.width() - wanted.right()) <= 1 &&
           std::abs(got.y() + got.height() - wanted.bottom()) <= 1;
}

QString describe(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window's size and every shown child's name, rectangle and font size, to see that something
// changed nothing. Not the window's place: a zoomed window may have been moved to stay on the screen.
QStringList geometries(const QWidget* window)
{
    QStringList all{describe(QRect(QPoint(), window->size()))};
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window))
            all << w->objectName() + QLatin1Char(' ') + describe(w->geometry()) + QLatin1Char(' ') +
                       QString::number(QFontInfo(w->font()).pixelSize());
    return all;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

    const ScopedEndRun m_endRun{[] {}};
    std::unique_ptr<Shell> m_shell;

    Form1& main() { return m_shell->form1(); }
    QWidget* client() { return main().centralWidget(); }
    template <typename T = QWidget> T* control(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    // A key as the user presses it: to the widget with the focus, from where it travels up.
    void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void wheel(QWidget* over, int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        // Qt passes a wheel turn from the control under the mouse up to its window only when it comes from
        // the window system; a test's own event goes to the window directly (the whole-program test turns
        // a real wheel over a button).
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over->window(), &event);
    }
    // Zooms in with Ctrl+plus up to `percent`; fails where a step is not taken.
    bool zoomTo(int percent)
    {
        for (int guard = 0; platform::zoomPercent() < percent && guard < 10; ++guard) {
            const int before = platform::zoomPercent();
            press(&main(), Qt::Key_Plus);
            if (platform::zoomPercent() == before)
                return false;
        }
        return platform::zoomPercent() == percent;
    }
    // The zoomed window must fit on the test's screen, or the step is rightly refused.
    bool screenHolds(int percent)
    {
        const QSize needed = main().size() * (percent / 100.0) + QSize(40, 80);
        const QSize available = main().screen()->availableGeometry().size();
        return needed.width() <= available.width() && needed.height() <= available.height();
    }

    void verifySamples(QWidget* window, const Sample* begin, const Sample* end, int percent)
    {
        for (const Sample* s = begin; s != end; ++s) {
            QWidget* w = control(window, s->name);
            QVERIFY2(w, s->name);
            const QRectF wanted = expected(s->twips, percent);
            QVERIFY2(withinOnePixel(w->geometry(), wanted),
                     qPrintable(QStringLiteral("%1 at %2 %: %3, wanted %4,%5 %6x%7")
                                    .arg(s->name)
                                    .arg(percent)
                                    .arg(describe(w->geometry()))
                                    .arg(wanted.x())
                                    .arg(wanted.y())
                                    .arg(wanted.width())
                                    .arg(wanted.height())));
            if (s->pixelSize) {
                const int size = QFontInfo(w->font()).pixelSize();
                QVERIFY2(std::abs(size - s->pixelSize * percent / 100.0) <= 1,
                         qPrintable(
                             QStringLiteral("%1's font at %2 %: %3 px").arg(s->name).arg(percent).arg(size)));
            }
            // What a magnifier or a reader's mouse review is told is where the control is drawn.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(accessible, s->name);
            QCOMPARE(accessible->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        }
    }

private slots:
    void initTestCase()
    {
        platform::applyClassicLook();
        platform::describeRolesToScreenReaders();
    }
    void init()
    {
        m_shell = std::make_unique<Shell>();
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    void cleanup()
    {
        // The zoom belongs to the run, not to a window: back to 100 % for the next test.
        m_shell->zoom(ZoomCommand::Reset);
        m_shell.reset();
    }

    void mainWindowAtEachStep_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : platform::kZoomSteps)
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent))) << percent;
    }
    void mainWindowAtEachStep()
    {
        QFETCH(int, percent);
        if (!screenHolds(percent))
            QSKIP("this screen is too small for the step");
        QVERIFY(zoomTo(percent));
        QVERIFY(
            withinOnePixel(QRect(QPoint(0, 0), client()->size()), expected({0, 0, 12825, 7875}, percent)));
        // Still a fixed window, menu bar included.
        QCOMPARE(main().minimumSize(), main().maximumSize());
        QTRY_COMPARE(main().size(), main().minimumSize());
        verifySamples(&main(), std::begin(kMainSamples), std::end(kMainSamples), percent);
        // The menu bar's text grows too, and its one entry still fits without an overflow button.
        QVERIFY(std::abs(QFontInfo(main().menuBar()->font()).pixelSize() - 11 * percent / 100.0) <= 1);
        const QWidget* overflow = main().menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
        QVERIFY(!overflow || !overflow->isVisible());
    }

    void secondaryWindowsAtEachStep_data() { mainWindowAtEachStep_data(); }
    void secondaryWindowsAtEachStep()
    {
        QFETCH(int, percent);
        if (!screenHolds(percent))
            QSKIP("this screen is too small for the step");
        // The About window is open before the zoom, the Author window opens after it.
        m_shell->mnuOprogramuItem_Click();
        QVERIFY(zoomTo(percent));
        m_shell->mnuAutorItem_Click();
        Form2* about = m_shell->form2Holder();
        Form3* author = m_shell->form3Holder();
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), about->size()), expected({0, 0, 6510, 1695}, percent)));
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), author->size()), expected({0, 0, 7320, 2955}, percent)));
        const Sample aboutSamples[] = {{"Label1", {240, 120, 6015, 1335}, 11},
                                       {"Label2", {4920, 1440, 1215, 375}, 13}};
        verifySamples(about, std::begin(aboutSamples), std::end(aboutSamples), percent);
        const Sample authorSamples[] = {{"Image1", {0, 0, 7350, 3015}, 0}};
        verifySamples(author, std::begin(authorSamples), std::end(authorSamples), percent);
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QCOMPARE(author->minimumSize(), author->maximumSize());
        // Still one instance of each.
        m_shell->mnuOprogramuItem_Click();
        QCOMPARE(m_shell->form2Holder(), about);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("wheel"); // a wheel turn instead of a key where not 0
        QTest::addColumn<int>("after"); // the zoom after the key, from 150 %
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                                    keypad = Qt::KeypadModifier;
        QTest::newRow("Ctrl+plus (Czech top row)") << int(Qt::Key_Plus) << ctrl << 0 << 175;
        QTest::newRow("Ctrl+Shift+= (plus on US)") << int(Qt::Key_Plus) << (ctrl | shift) << 0 << 175;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 0 << 175;
        QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (ctrl | keypad) << 0 << 175;
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << 0 << 125;
        QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << (ctrl | keypad) << 0 << 125;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 0 << 100;
        QTest::newRow("Ctrl+Shift+0 (Czech top row)") << int(Qt::Key_0) << (ctrl | shift) << 0 << 100;
        QTest::newRow("Ctrl+keypad 0") << int(Qt::Key_0) << (ctrl | keypad) << 0 << 100;
        QTest::newRow("Ctrl+wheel away") << 0 << ctrl << 120 << 175;
        QTest::newRow("Ctrl+wheel back") << 0 << ctrl << -120 << 125;
        // Not zoom keys: plus alone, AltGr (Ctrl+Alt) plus, Ctrl+1, a plain wheel turn.
        QTest::newRow("plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers() << 0 << 150;
        QTest::newRow("Ctrl+Alt+plus") << int(Qt::Key_Plus) << (ctrl | Qt::AltModifier) << 0 << 150;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 0 << 150;
        QTest::newRow("wheel") << 0 << Qt::KeyboardModifiers() << 120 << 150;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, wheel);
        QFETCH(int, after);
        if (!screenHolds(175))
            QSKIP("this screen is too small for the steps");
        QVERIFY(zoomTo(150));
        if (wheel)
            this->wheel(control(client(), "Command3"), wheel, modifiers);
        else
            press(&main(), key, modifiers);
        QCOMPARE(platform::zoomPercent(), after);
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), client()->size()), expected({0, 0, 12825, 7875}, after)));
    }

    void theAboutWindowTakesTheKeysToo()
    {
        if (!screenHolds(125))
            QSKIP("this screen is too small for the step");
        m_shell->mnuOprogramuItem_Click();
        Form2* about = m_shell->form2Holder();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        press(about, Qt::Key_Plus);
        QCOMPARE(platform::zoomPercent(), 125);
        QCOMPARE(client()->width(), 1069);
    }

    void endsAndResetChangeNothingMore()
    {
        const QStringList designSize = geometries(&main());
        // Out past 100 %: nothing changes.
        press(&main(), Qt::Key_Minus);
        QCOMPARE(platform::zoomPercent(), 100);
        QCOMPARE(geometries(&main()), designSize);
        if (!screenHolds(300))
            QSKIP("this screen is too small for 300 %");
        QVERIFY(zoomTo(300));
        QTRY_COMPARE(main().size(), main().minimumSize());
        const QStringList largest = geometries(&main());
        // In past 300 %: nothing changes.
        press(&main(), Qt::Key_Plus);
        QCOMPARE(platform::zoomPercent(), 300);
        QCOMPARE(geometries(&main()), largest);
        // Ctrl+0: every rectangle and font exactly as at the start.
        press(&main(), Qt::Key_0);
        QTRY_COMPARE(main().size(), main().minimumSize());
        QCOMPARE(geometries(&main()), designSize);
    }

    void drawsAsBeforeAfterAZoomAndBack()
    {
        if (!screenHolds(200))
            QSKIP("this screen is too small for 200 %");
        QTest::mouseClick(control(client(), "Command3"), Qt::LeftButton);
        const QImage before = client()->grab().toImage();
        QVERIFY(zoomTo(200));
        press(&main(), Qt::Key_0);
        QCOMPARE(client()->grab().toImage(), before);
    }

    void selectionFocusAndNamesStay()
    {
        if (!screenHolds(250))
            QSKIP("this screen is too small for 250 %");
        QTest::mouseClick(control(client(), "Command3"), Qt::LeftButton);
        auto* sodium = control(client(), "Command3");
        sodium->setFocus();
        const auto state = [this] {
            QStringList all;
            for (const QWidget* w : client()->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const platform::TextLabel*>(w);
                all << w->objectName() + '|' + w->accessibleName() + '|' + w->accessibleDescription() + '|' +
                           (label ? label->text() : QString());
            }
            // The Tab order, from the focused button round.
            QWidget* w = QApplication::focusWidget();
            all << w->objectName();
            for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain())
                if (next->focusPolicy() & Qt::TabFocus)
                    all << next->objectName();
            return all;
        };
        const QStringList before = state();
        QVERIFY(zoomTo(250));
        QCOMPARE(QApplication::focusWidget(), sodium);
        QCOMPARE(state(), before);
        // The keys still move the focus and type-ahead still finds an element.
        press(&main(), Qt::Key_Right, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command9"));
        press(&main(), Qt::Key_Z, Qt::NoModifier);
        press(&main(), Qt::Key_E, Qt::NoModifier);
        press(&main(), Qt::Key_L, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command19"));
    }

    // A step that would take a window past its screen's available area is not taken.
    void aStepThatWouldNotFitIsRefused()
    {
        QWidget window;
        const QSize available = window.screen()->availableGeometry().size();
        window.setFixedSize(available.width() * 2 / 3, available.height() * 2 / 3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(platform::fitsScreenAt(window, 100, 125));
        QVERIFY(!platform::fitsScreenAt(window, 100, 200));
        QVERIFY(platform::fitsScreenAt(window, 200, 100));
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
