// The application shell: the one instance of each window, showing them and ending the run.
#pragma once

#include "platform/design/zoom.h"
#include "platform/system/scoped_hook.h"

#include <functional>
#include <memory>

class Form1;
class Form2;
class Form3;

class Shell {
public:
    Shell();
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The main window's holder is filled at start-up; the others on first use.
    Form1& form1();
    Form2* form2Holder() const { return m_form2.get(); }
    Form3* form3Holder() const { return m_form3.get(); }

    // Creates the window hidden on first use, then makes it visible. A visible one stays the only one;
    // a closed one comes back as its design has it.
    template <typename Window> void showSecondaryWindow();

    // Ends the run at once: every window goes, nothing is asked. Replaceable so that in-process
    // tests can see the request; the real program ends its process.
    using EndRun = std::function<void()>;
    static EndRun setEndRun(EndRun endRun);
    static void endRun();

    // Zooms every window in or out by a step, or back to the design's size. A step whose windows would
    // not fit on their screens is not taken: the desktop's short signal sounds and a screen reader
    // says why.
    void zoom(platform::ZoomCommand command);

    // Menu handlers of the main window.
    void mnuOprogramuItem_Click();
    void mnuAutorItem_Click();
    void mnuKonecItem_Click();

private:
    void refuseZoom();

    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form3> m_form3;
};

// The end of the run replaced for the life of a scope, as in-process tests need it.
using ScopedEndRun = platform::ScopedHook<Shell::EndRun, Shell::setEndRun>;
