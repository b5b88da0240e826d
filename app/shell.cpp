// Start-up, the secondary windows' lifetime and the end of the run.
#include "app/shell.h"

#include "ui/about/form2.h"
#include "ui/author/form3.h"
#include "ui/main/form1.h"
#include "ui/menu/main_menu.h"

#include "platform/a11y/announcement.h"
#include "platform/look/style.h"
#include "platform/system/runtime.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <utility>

namespace {

// Said when a zoom step is refused, after the desktop's short signal.
constexpr char16_t kZoomDoesNotFit[] = u"Větší zvětšení není možné: okno by se nevešlo na obrazovku.";

void exitProcess()
{
    // No window is asked whether it may close and no code of the program runs after this.
    platform::endProcess(0);
}

Shell::EndRun& endRunAction()
{
    static Shell::EndRun action = exitProcess;
    return action;
}

// Closing the main window ends the run with it, so no secondary window outlives it.
class MainWindowClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->isAccepted())
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

// A secondary window closed (its close box, Escape) gives the keyboard back to the main window, whose
// focus is still on the element it left.
class ReturnFocus : public QObject {
public:
    ReturnFocus(QObject* parent, QWidget* main)
        : QObject(parent)
        , m_main(main)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->isAccepted() && m_main->isVisible())
            m_main->activateWindow();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_main;
};

template <typename Window>
std::unique_ptr<Window>& holder(std::unique_ptr<Form2>& f2, std::unique_ptr<Form3>& f3)
{
    if constexpr (std::is_same_v<Window, Form2>)
        return f2;
    else
        return f3;
}

} // namespace

Shell::Shell()
    : m_form1(std::make_unique<Form1>())
{
    buildMainMenu(m_form1->menuBar(), {[this] { mnuOprogramuItem_Click(); }, [this] { mnuAutorItem_Click(); },
                                       [this] { mnuKonecItem_Click(); }});
    m_form1->installEventFilter(new MainWindowClose(m_form1.get()));
    platform::watchZoomKeys(m_form1.get(), [this](platform::ZoomCommand command) { zoom(command); });
    QApplication::setQuitOnLastWindowClosed(false);
}

Shell::~Shell() = default;

Form1& Shell::form1()
{
    return *m_form1;
}

template <typename Window> void Shell::showSecondaryWindow()
{
    std::unique_ptr<Window>& instance = holder<Window>(m_form2, m_form3);
    if (!instance) {
        instance = std::make_unique<Window>();
        platform::watchZoomKeys(instance.get(), [this](platform::ZoomCommand command) { zoom(command); });
        instance->installEventFilter(new ReturnFocus(instance.get(), m_form1.get()));
    }
    instance->setVisible(true);
    // The shown window takes the keyboard, as a new window does on Windows, so that a screen reader
    // reads it and its keys (Escape, Ctrl+K) reach it.
    instance->raise();
    instance->activateWindow();
}

template void Shell::showSecondaryWindow<Form2>();
template void Shell::showSecondaryWindow<Form3>();

void Shell::zoom(platform::ZoomCommand command)
{
    const int from = platform::zoomPercent();
    const int to = platform::zoomStep(from, command);
    QWidget* const windows[] = {m_form1.get(), m_form2.get(), m_form3.get()};
    for (const QWidget* window : windows) {
        if (window && window->isVisible() && !platform::fitsScreenAt(*window, from, to)) {
            refuseZoom();
            return;
        }
    }
    if (to == from)
        return;
    platform::setZoomPercent(to);
    platform::applyZoomToLook();
    m_form1->applyZoom();
    if (m_form2)
        m_form2->applyZoom();
    if (m_form3)
        m_form3->applyZoom();
    for (QWidget* window : windows) {
        if (window && window->isVisible()) {
            // The new size now, not at the next pass of the event loop, so that the window is kept on screen.
            if (window->layout())
                window->layout()->activate();
            platform::keepOnScreen(*window);
        }
    }
}

void Shell::refuseZoom()
{
    // Heard where the keyboard is: the window that asked for the step, else the main window.
    QWidget* window = QApplication::activeWindow();
    if (window != m_form2.get() && window != m_form3.get())
        window = m_form1.get();
    QApplication::beep();
    platform::announce(window, QString::fromUtf16(kZoomDoesNotFit));
}

void Shell::mnuOprogramuItem_Click()
{
    showSecondaryWindow<Form2>();
}

void Shell::mnuAutorItem_Click()
{
    showSecondaryWindow<Form3>();
}

void Shell::mnuKonecItem_Click()
{
    endRun();
}

Shell::EndRun Shell::setEndRun(EndRun endRun)
{
    return std::exchange(endRunAction(), endRun ? std::move(endRun) : EndRun(exitProcess));
}

void Shell::endRun()
{
    endRunAction()();
}
