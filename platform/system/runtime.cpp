// The checked text setter, the fault hook, the run-time error report and the end of the process.
#include "platform/system/runtime.h"

#include "platform/widgets/text_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(Q_OS_WASM)
#include <emscripten.h>
#endif

namespace platform {

namespace {

// The code that the classic run time gives a property it cannot set.
constexpr int kCannotSetProperty = 380;

WriteFault& writeFault()
{
    static WriteFault fault;
    return fault;
}

void showMessageBox(const RuntimeError& error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumivar"), describe(error), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

ErrorReport& errorReport()
{
    static ErrorReport report = showMessageBox;
    return report;
}

} // namespace

Status setLabelText(TextLabel& label, const QString& text)
{
    if (writeFault() && !writeFault()(label))
        return RuntimeError{kCannotSetProperty, label.objectName(),
                            QStringLiteral("Text se nepodařilo zapsat.")};
    label.setDisplayText(text);
    return std::nullopt;
}

WriteFault setWriteFault(WriteFault fault)
{
    return std::exchange(writeFault(), std::move(fault));
}

ErrorReport setErrorReport(ErrorReport report)
{
    return std::exchange(errorReport(), report ? std::move(report) : ErrorReport(showMessageBox));
}

void reportRuntimeError(const RuntimeError& error)
{
    errorReport()(error);
}

QString describe(const RuntimeError& error)
{
    return QStringLiteral("Chyba za běhu programu (%1) v prvku %2: %3")
        .arg(error.code)
        .arg(error.target, error.message);
}

void bindClick(QAbstractButton* button, std::function<Status()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] {
        if (const Status failure = handler())
            reportRuntimeError(*failure);
    });
}

void endProcess(int status)
{
    std::fflush(nullptr);
#if defined(Q_OS_WASM)
    // The browser would otherwise keep the runtime alive for the page's event handlers, and the page
    // would never hear of the end.
    emscripten_force_exit(status);
#endif
    std::_Exit(status);
}

} // namespace platform
