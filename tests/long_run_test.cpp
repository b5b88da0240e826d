// A long run in one process: selections cycling through every element button, mixed with opening and
// closing the About and Author windows. Memory must stop growing after the first cycle, and the labels
// must always show exactly the last element's texts. LUMIVAR_SELECTIONS sets the length (default 20 000).
#include "app/shell.h"
#include "catalogue/element_catalogue.h"
#include "platform/a11y/roles.h"
#include "platform/widgets/face_button.h"
#include "quiet_offscreen.h"
#include "shown_texts.h"
#include "ui/about/form2.h"
#include "ui/author/form3.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QTest>

#include <memory>

#if defined(Q_OS_WIN)
// windows.h first: psapi.h uses its types.
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace {
long peakKilobytes()
{
#if defined(Q_OS_WIN)
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return long(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}
} // namespace

class LongRunTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietOffscreenNotes();
        platform::describeRolesToScreenReaders();
    }

    void selectionsDoNotGrowMemory()
    {
        const int selections = qEnvironmentVariableIsSet("LUMIVAR_SELECTIONS")
                                   ? qEnvironmentVariableIntValue("LUMIVAR_SELECTIONS")
                                   : 20000;
        const ScopedEndRun endRun([] {});
        Shell shell;
        Form1& form = shell.form1();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const auto records = ElementCatalogue::records();
        QList<platform::FaceButton*> buttons;
        for (const ElementRecord& r : records)
            buttons << form.centralWidget()->findChild<platform::FaceButton*>(buttonName(r));
        long afterFirstCycle = 0;
        for (int i = 0; i < selections; ++i) {
            const std::size_t index = std::size_t(i) % records.size();
            const ElementRecord& r = records[index];
            if (i % 7 == 0)
                QTest::mouseClick(buttons[qsizetype(index)], Qt::LeftButton);
            else
                buttons[qsizetype(index)]->click();
            if (i % 53 == 0) { // the secondary windows come and go
                shell.mnuOprogramuItem_Click();
                shell.mnuAutorItem_Click();
                QApplication::processEvents();
                shell.form2Holder()->close();
                shell.form3Holder()->close();
            }
            QApplication::processEvents();
            const QStringList shown = shownOn(form.centralWidget());
            const QStringList expected = shownTexts(r);
            for (int k = 0; k < 9; ++k)
                if (shown[k] != expected[k])
                    QFAIL(qPrintable(QStringLiteral("selection %1 (%2): %3 shows '%4'")
                                         .arg(i)
                                         .arg(expected[3], kShownLabels[k], shown[k])));
            if (i == qsizetype(records.size()) - 1)
                afterFirstCycle = peakKilobytes(); // warmed up: every text and both windows painted once
        }
        const long atEnd = peakKilobytes();
        qInfo("selections %d: peak resident memory %ld kB after the warm-up, %ld kB at the end (%+ld kB)",
              selections, afterFirstCycle, atEnd, atEnd - afterFirstCycle);
#ifdef LUMIVAR_SANITIZE
        // AddressSanitizer holds freed memory in quarantine, so resident memory says nothing here.
        QSKIP("memory growth is measured in the build without sanitizers");
#endif
        QVERIFY2(atEnd - afterFirstCycle <= 1024, "peak resident memory grew by more than 1 MB");
    }
};

QTEST_MAIN(LongRunTest)
#include "long_run_test.moc"
