// Start-up and the end of the run.
#include "shell.h"

#include "form1.h"

#include <QApplication>

#include <cstdlib>
#include <utility>

namespace {

void exitProcess()
{
    // No window is asked whether it may close and nothing runs after the request.
    std::fflush(stdout);
    std::_Exit(0);
}

Shell::EndRun& endRunAction()
{
    static Shell::EndRun action = exitProcess;
    return action;
}

} // namespace

Shell::Shell()
    : m_form1(std::make_unique<Form1>())
{
}

Shell::~Shell() = default;

Form1& Shell::form1()
{
    return *m_form1;
}

Shell::EndRun Shell::setEndRun(EndRun endRun)
{
    return std::exchange(endRunAction(), endRun ? std::move(endRun) : EndRun(exitProcess));
}

void Shell::endRun()
{
    endRunAction()();
}
