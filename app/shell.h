// The application shell: the one instance of each window, showing them and ending the run.
#pragma once

#include <functional>
#include <memory>

class Form1;

class Shell {
public:
    Shell();
    ~Shell();

    // The main window's holder is filled at start-up.
    Form1& form1();

    // Ends the run at once; replaceable so that in-process tests can see the request.
    using EndRun = std::function<void()>;
    static EndRun setEndRun(EndRun endRun);
    static void endRun();

private:
    std::unique_ptr<Form1> m_form1;
};
