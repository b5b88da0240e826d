// The zoom as a user drives it with the keys and the wheel: at every step the windows, their controls and
// fonts are the design's times the zoom, what the accessibility layer reports is what is drawn, the ends
// and Ctrl+0 hold, and selection, focus and names stay as they were.
#include "app/shell.h"
#include "catalogue/element_catalogue.h"
#include "platform/a11y/roles.h"
#include "platform/design/zoom.h"
#include "platform/look/style.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/text_label.h"
#include "ui/about/form2.h"
#include "ui/about/form2_design.h"
#include "ui/author/form3.h"
#include "ui/author/form3_design.h"
#include "ui/main/form1.h"
#include "ui/main/form1_design.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

using platform::ZoomCommand;

// A control of the design, by its rectangle in twips and its font's pixel size at 100 %.
struct Sample {
    QString name;
    platform::TwipsRect twips;
    int pixelSize; // 0: a control that draws no text
};

// A font's pixel size at the design's 96 dpi; the dialog font has 8 points.
int designPixels(platform::FontSpec font)
{
    return int(std::lround((font.family ? font.points : 8.0) * 96.0 / 72.0));
}

std::vector<Sample> labelSamples(std::span<const platform::LabelDesign> labels)
{
    std::vector<Sample> samples;
    for (const platform::LabelDesign& d : labels)
        samples.push_back({QString::fromLatin1(d.name), d.rect, designPixels(d.font)});
    return samples;
}

// Every control of the main window's design: the element buttons, labels and legend squares.
std::vector<Sample> mainSamples()
{
    std::vector<Sample> samples = labelSamples(form1::kLabels);
    for (const ElementRecord& r : ElementCatalogue::records())
        samples.push_back({QString::fromLatin1(r.buttonName.data(), r.buttonName.size()),
                           form1::buttonRect(r.gridRow, r.gridColumn),
                           designPixels(r.symbol.size() == 3 ? form1::kArialBoldSmall : form1::kArialBold)});
    for (const platform::SquareDesign& d : form1::kSquares)
        samples.push_back({QString::fromLatin1(d.name), d.rect, 0});
    return samples;
}

// The design's rectangle in pixels times the zoom, as exact edges.
QRectF expected(platform::TwipsRect twips, int percent)
{
    const double f = percent / 100.0 / 15.0;
    return QRectF(twips.left * f, twips.top * f, twips.width * f, twips.height * f);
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

    void verifySamples(QWidget* window, const std::vector<Sample>& samples, int percent)
    {
        for (const Sample& s : samples) {
            QWidget* w = window->findChild<QWidget*>(s.name);
            QVERIFY2(w, qPrintable(s.name));
            const QRectF wanted = expected(s.twips, percent);
            QVERIFY2(withinOnePixel(w->geometry(), wanted),
                     qPrintable(QStringLiteral("%1 at %2 %: %3, wanted %4,%5 %6x%7")
                                    .arg(s.name)
                                    .arg(percent)
                                    .arg(describe(w->geometry()))
                                    .arg(wanted.x())
                                    .arg(wanted.y())
                                    .arg(wanted.width())
                                    .arg(wanted.height())));
            if (s.pixelSize) {
                const int size = QFontInfo(w->font()).pixelSize();
                QVERIFY2(std::abs(size - s.pixelSize * percent / 100.0) <= 1,
                         qPrintable(
                             QStringLiteral("%1's font at %2 %: %3 px").arg(s.name).arg(percent).arg(size)));
            }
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
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), client()->size()),
                               expected({0, 0, form1::kClientWidth, form1::kClientHeight}, percent)));
        // Still a fixed window, menu bar included.
        QCOMPARE(main().minimumSize(), main().maximumSize());
        QTRY_COMPARE(main().size(), main().minimumSize());
        verifySamples(&main(), mainSamples(), percent);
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
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), about->size()),
                               expected({0, 0, form2::kClientWidth, form2::kClientHeight}, percent)));
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), author->size()),
                               expected({0, 0, form3::kClientWidth, form3::kClientHeight}, percent)));
        verifySamples(about, labelSamples(form2::kLabels), percent);
        verifySamples(author, {{QStringLiteral("Image1"), form3::kImage1, 0}}, percent);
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
        QTest::addColumn<QList<int>>("wheel"); // wheel turns instead of a key where not empty
        QTest::addColumn<int>("after");        // the zoom after the key, from 150 %
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                                    keypad = Qt::KeypadModifier;
        QTest::newRow("Ctrl+plus (Czech top row)") << int(Qt::Key_Plus) << ctrl << QList<int>() << 175;
        QTest::newRow("Ctrl+Shift+= (plus on US)")
            << int(Qt::Key_Plus) << (ctrl | shift) << QList<int>() << 175;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << QList<int>() << 175;
        QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (ctrl | keypad) << QList<int>() << 175;
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << QList<int>() << 125;
        QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << (ctrl | keypad) << QList<int>() << 125;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << QList<int>() << 100;
        QTest::newRow("Ctrl+Shift+0 (Czech top row)")
            << int(Qt::Key_0) << (ctrl | shift) << QList<int>() << 100;
        QTest::newRow("Ctrl+keypad 0") << int(Qt::Key_0) << (ctrl | keypad) << QList<int>() << 100;
        // The wheel: one step per full notch of 120, however the turns come.
        QTest::newRow("Ctrl+wheel away") << 0 << ctrl << QList<int>{120} << 175;
        QTest::newRow("Ctrl+wheel back") << 0 << ctrl << QList<int>{-120} << 125;
        QTest::newRow("two notches at once") << 0 << ctrl << QList<int>{240} << 200;
        QTest::newRow("an eighth of a notch") << 0 << ctrl << QList<int>{15} << 150;
        QTest::newRow("40 three times") << 0 << ctrl << QList<int>{40, 40, 40} << 175;
        QTest::newRow("40 twice") << 0 << ctrl << QList<int>{40, 40} << 150;
        QTest::newRow("-40 three times") << 0 << ctrl << QList<int>{-40, -40, -40} << 125;
        // A touchpad pinch sends many small turns: 30 of 8 are two notches, not 30 steps.
        QTest::newRow("pinch") << 0 << ctrl << QList<int>(30, 8) << 200;
        // Half a notch one way does not count against a turn back.
        QTest::newRow("half away, then back") << 0 << ctrl << QList<int>{60, -120} << 125;
        QTest::newRow("half away, half back, half away") << 0 << ctrl << QList<int>{60, -60, 60} << 150;
        // Not zoom keys: plus alone, AltGr (Ctrl+Alt) plus, Ctrl+1, a plain wheel turn.
        QTest::newRow("plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers() << QList<int>() << 150;
        QTest::newRow("Ctrl+Alt+plus")
            << int(Qt::Key_Plus) << (ctrl | Qt::AltModifier) << QList<int>() << 150;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << QList<int>() << 150;
        QTest::newRow("wheel") << 0 << Qt::KeyboardModifiers() << QList<int>{120} << 150;
        // A part-turned notch is forgotten when the wheel turns without Ctrl in between.
        QTest::newRow("half, plain turn, half") << 0 << ctrl << QList<int>{60, 0, 60} << 150;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<int>, wheel);
        QFETCH(int, after);
        if (!screenHolds(175))
            QSKIP("this screen is too small for the steps");
        QVERIFY(zoomTo(150));
        if (!wheel.isEmpty()) {
            // A turn of 0 stands for a plain turn without Ctrl.
            for (int turn : wheel)
                this->wheel(control(client(), "Command3"), turn ? turn : 120,
                            turn ? modifiers : Qt::KeyboardModifiers());
        } else
            press(&main(), key, modifiers);
        QCOMPARE(platform::zoomPercent(), after);
        QVERIFY(withinOnePixel(QRect(QPoint(0, 0), client()->size()),
                               expected({0, 0, form1::kClientWidth, form1::kClientHeight}, after)));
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

    // The largest step of the main window on common screens, less a task bar of 40 pixels, with the
    // frame of a common desktop: the figures the README and the manual page give.
    void largestStepOnCommonScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("largest");
        QTest::newRow("1024 x 768 projector") << QSize(1024, 768) << 100;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << 125;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 125;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 175;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 250;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 300;
    }
    void largestStepOnCommonScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(int, largest);
        const QSize frame(8, 31);
        const QSize available = screen - QSize(0, 40);
        int reached = platform::kZoomSteps.front();
        for (int step : platform::kZoomSteps)
            if (platform::fitsInto(main().size(), frame, available, 100, step))
                reached = step;
        QCOMPARE(reached, largest);
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
