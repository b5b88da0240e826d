// One measured start of one of three windows, each in a fresh process:
//   bare     an empty window of the main window's size, the least any Qt window costs;
//   floor    a window with the program's menu bar and one widget that draws every text of the main
//            window in the program's fonts: the least a window showing those texts can cost;
//   lumivar  the real main window, built by the shell as the program builds it.
// Prints wall and CPU time from process start to the end of the first frame, peak and private dirty
// memory at that point, and (lumivar) the mean wall and CPU time of one element selection with its repaint.
// With --exit-at-first-frame the process ends right after the first frame, for callgrind.
#include "app/shell.h"
#include "catalogue/element_catalogue.h"
#include "platform/design/text.h"
#include "platform/look/fonts.h"
#include "platform/look/style.h"
#include "platform/widgets/face_button.h"
#include "ui/main/form1.h"
#include "ui/main/form1_design.h"
#include "ui/menu/main_menu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

double secondsSinceProcessStart()
{
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot.
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(content.substr(content.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    const double started = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Memory written by this process alone (heap, stacks, relocated data), the part no other process shares.
long privateDirtyKilobytes()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    long total = 0;
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind("Private_Dirty:", 0) == 0)
            total += std::stol(line.substr(14));
    return total;
}

// Reports once, after the window's first paint has been handled and flushed.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> done)
        : m_done(std::move(done))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const bool result = QObject::eventFilter(watched, event);
            QTimer::singleShot(0, this, m_done);
            return result;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_done;
    bool m_seen = false;
};

class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints)
        : m_paints(paints)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }

private:
    int& m_paints;
};

struct FirstFrame {
    double wall = 0;
    double cpu = 0;
    long peakKb = 0;
    long privateDirtyKb = 0;
};

// Shows the window and returns once its first frame is out. A loop of its own, not the
// application's: quitting that would close the window.
FirstFrame showAndWaitForFirstFrame(QWidget& window, bool exitThere, const char* kind)
{
    FirstFrame frame;
    QEventLoop loop;
    FirstPaint probe([&] {
        frame.wall = secondsSinceProcessStart();
        frame.cpu = cpuSeconds();
        frame.peakKb = peakKilobytes();
        frame.privateDirtyKb = privateDirtyKilobytes();
        if (exitThere) {
            std::printf("%s first frame\n", kind);
            std::fflush(stdout);
            std::_Exit(0); // nothing after the first frame is counted
        }
        loop.quit();
    });
    window.installEventFilter(&probe);
    window.show();
    loop.exec();
    window.removeEventFilter(&probe);
    return frame;
}

// Every text of the main window drawn by one widget, each in its control's font (as the program asks
// for it) and rectangle.
class AllTexts : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QFont regular = platform::font(form1::kArialBold);
        const QFont small = platform::font(form1::kArialBoldSmall);
        for (const ElementRecord& r : ElementCatalogue::records()) {
            painter.setFont(r.symbol.size() == 3 ? small : regular);
            painter.drawText(platform::toPixels(form1::buttonRect(r.gridRow, r.gridColumn)), Qt::AlignCenter,
                             platform::toQString(r.symbol));
        }
        for (const platform::LabelDesign& d : form1::kLabels) {
            if (d.text.empty())
                continue;
            painter.setFont(platform::font(d.font));
            painter.drawText(platform::toPixels(d.rect), Qt::AlignLeft | Qt::AlignTop,
                             platform::toQString(d.text));
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc > 1 ? argv[1] : "lumivar";
    const bool exitAtFirstFrame = argc > 2 && std::strcmp(argv[2], "--exit-at-first-frame") == 0;
    if (kind != "bare" && kind != "floor" && kind != "lumivar") {
        std::fprintf(stderr, "usage: startup_probe bare|floor|lumivar [--exit-at-first-frame]\n");
        return 2;
    }
    static char name[] = "startup_probe";
    static char* args[] = {name, nullptr};
    int count = 1;
    if (kind != "bare")
        QApplication::setDesktopSettingsAware(false); // as the program itself starts
    // The program shows Qt only its own font families; the floor, as any window, draws from them all.
    if (kind == "lumivar")
        platform::useDesignFontsOnly();
    QApplication app(count, args);
    const auto report = [&](const FirstFrame& f, const char* extra) {
        std::printf("%s wall_ms=%.2f cpu_ms=%.2f peak_kb=%ld private_dirty_kb=%ld%s\n", kind.c_str(),
                    f.wall * 1e3, f.cpu * 1e3, f.peakKb, f.privateDirtyKb, extra);
    };

    if (kind == "bare") {
        QWidget window;
        window.setFixedSize(platform::twipsToPixels(form1::kClientWidth),
                            platform::twipsToPixels(form1::kClientHeight) + 18);
        report(showAndWaitForFirstFrame(window, exitAtFirstFrame, "bare"), "");
        return 0;
    }
    platform::applyClassicLook();
    if (kind == "floor") {
        QMainWindow window;
        buildMainMenu(window.menuBar(), {});
        auto* texts = new AllTexts(&window);
        texts->setFixedSize(platform::twipsToPixels(form1::kClientWidth),
                            platform::twipsToPixels(form1::kClientHeight));
        window.setCentralWidget(texts);
        report(showAndWaitForFirstFrame(window, exitAtFirstFrame, "floor"), "");
        return 0;
    }

    Shell shell;
    Form1& form = shell.form1();
    const FirstFrame frame = showAndWaitForFirstFrame(form, exitAtFirstFrame, "lumivar");

    // Selections: a click, then the event loop paints the changed labels.
    QList<platform::FaceButton*> buttons = form.centralWidget()->findChildren<platform::FaceButton*>();
    // LUMIVAR_PROBE_ROUNDS=0 leaves the start-up alone, for profiling it.
    const int rounds = qEnvironmentVariableIsSet("LUMIVAR_PROBE_ROUNDS")
                           ? qEnvironmentVariableIntValue("LUMIVAR_PROBE_ROUNDS")
                           : 20;
    const QStringList targets{"Label17", "Label1", "Label2", "Label3", "Label4",
                              "Label5",  "Label6", "Label7", "Label8"};
    int paints = 0;
    PaintCounter counter(paints);
    for (const QString& target : targets)
        form.centralWidget()->findChild<QWidget*>(target)->installEventFilter(&counter);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuSeconds();
    for (int r = 0; r < rounds; ++r)
        for (platform::FaceButton* b : buttons) {
            b->click();
            // The event loop paints the changed labels together and flushes them to the screen once.
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    const qsizetype selections = std::max(1, rounds) * buttons.size();
    char extra[160];
    std::snprintf(
        extra, sizeof extra, " selection_us=%.1f selection_cpu_us=%.1f label_paints_per_selection=%.1f",
        wall * 1e6 / double(selections), cpu * 1e6 / double(selections), double(paints) / double(selections));
    report(frame, extra);
    return 0;
}
