// Checked writes to controls, and the run-time error report that a failed handler passes on.
#pragma once

#include "platform/system/scoped_hook.h"

#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;

namespace platform {

class TextLabel;

struct RuntimeError {
    int code = 0;
    QString target; // object name of the control whose write failed
    QString message;
};

// Empty on success: the result of every write the windows make.
using Status = std::optional<RuntimeError>;

// Replaces the label's whole text and reports whether it worked.
Status setLabelText(TextLabel& label, const QString& text);

// Faults for tests: a hook that sees each write before it is made and may refuse it.
// Returns the previous hook; pass an empty function to remove it.
using WriteFault = std::function<bool(const QWidget& target)>;
WriteFault setWriteFault(WriteFault fault);

// What the run does with a run-time error that a handler passed on. By default a message box in
// Czech; the run goes on afterwards.
using ErrorReport = std::function<void(const RuntimeError&)>;
ErrorReport setErrorReport(ErrorReport report);
void reportRuntimeError(const RuntimeError& error);
QString describe(const RuntimeError& error);

// The hooks above for the life of a scope, the previous ones restored at its end.
using ScopedWriteFault = ScopedHook<WriteFault, setWriteFault>;
using ScopedErrorReport = ScopedHook<ErrorReport, setErrorReport>;

// Runs the handler on every click of the button and reports its failure, as an event dispatcher does.
void bindClick(QAbstractButton* button, std::function<Status()> handler);

// Ends the process at once with the status: no window is asked and no code of the program runs after
// it. In the browser the runtime ends with it, so that the page learns that the program has ended.
[[noreturn]] void endProcess(int status);

} // namespace platform
