// One measured start: "lumivar" builds the real main window, "bare" an empty window of the same size,
// "text" the same window with one line of text.
// Prints wall and CPU time from process start to the end of the first paint, peak memory, and (for
// lumivar) the mean time of one element selection including the repaint of the nine labels.
#include "appearance.h"
#include "face_button.h"
#include "form1.h"
#include "shell.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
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

// Reports once, after the window's first paint has been handled.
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

struct FirstPaintTimes {
    double wall = 0;
    double cpu = 0;
};

// Shows the window and returns once its first paint has been handled. A loop of its own, not the
// application's: quitting that would close the window.
FirstPaintTimes showAndWaitForFirstPaint(QWidget& window)
{
    FirstPaintTimes times;
    QEventLoop loop;
    FirstPaint probe([&] {
        times.wall = secondsSinceProcessStart();
        times.cpu = cpuSeconds();
        loop.quit();
    });
    window.installEventFilter(&probe);
    window.show();
    loop.exec();
    window.removeEventFilter(&probe);
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    // "text": the bare window with one line of text, to show what drawing any text costs at all.
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    static char name[] = "startup_probe";
    static char* args[] = {name, nullptr};
    int count = 1;
    if (!bare && !text)
        QApplication::setDesktopSettingsAware(false); // as the program itself starts
    QApplication app(count, args);

    if (bare || text) {
        QWidget window;
        window.setFixedSize(855, 543);
        QLabel* line = text ? new QLabel(QStringLiteral("Lumivar"), &window) : nullptr;
        Q_UNUSED(line);
        const FirstPaintTimes times = showAndWaitForFirstPaint(window);
        std::printf("%s wall_ms=%.2f cpu_ms=%.2f peak_kb=%ld\n", bare ? "bare" : "text", times.wall * 1e3,
                    times.cpu * 1e3, peakKilobytes());
        return 0;
    }

    platform::applyClassicLook();
    Shell shell;
    Form1& form = shell.form1();
    const FirstPaintTimes times = showAndWaitForFirstPaint(form);
    const long peakAtPaint = peakKilobytes();

    // Selections: a click, then the event loop paints the changed labels.
    QList<platform::FaceButton*> buttons = form.clientArea()->findChildren<platform::FaceButton*>();
    // LUMIVAR_PROBE_ROUNDS=0 leaves the start-up alone, for profiling it.
    const int rounds = qEnvironmentVariableIsSet("LUMIVAR_PROBE_ROUNDS") ? qEnvironmentVariableIntValue("LUMIVAR_PROBE_ROUNDS") : 20;
    QElapsedTimer timer;
    timer.start();
    const QStringList targets{"Label17", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
    int paints = 0;
    PaintCounter counter(paints);
    for (const QString& name : targets)
        form.clientArea()->findChild<QWidget*>(name)->installEventFilter(&counter);
    for (int r = 0; r < rounds; ++r)
        for (platform::FaceButton* b : buttons) {
            b->click();
            // The event loop paints the changed labels together and flushes them to the screen once.
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    const double selectionUs = double(timer.nsecsElapsed()) / 1e3 / double(std::max(1, rounds) * buttons.size());
    std::printf("lumivar wall_ms=%.2f cpu_ms=%.2f peak_kb=%ld selection_us=%.1f label_paints_per_selection=%.1f\n",
                times.wall * 1e3, times.cpu * 1e3, peakAtPaint, selectionUs, double(paints) / double(std::max(1, rounds) * buttons.size()));
    return 0;
}
