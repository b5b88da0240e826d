// The current zoom and the keys that change it.
#include "platform/design/zoom.h"

#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

int g_zoomPercent = kZoomSteps.front();

// Shift and the keypad are allowed: plus needs Shift on some layouts, and 0 needs it on Czech.
bool withCtrl(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
}

// One type test per event of the window; the rest only for the keys and wheel turns that reach it.
class ZoomKeys : public QObject {
public:
    ZoomKeys(QObject* parent, std::function<void(ZoomCommand)> onCommand)
        : QObject(parent)
        , m_onCommand(std::move(onCommand))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const std::optional<ZoomCommand> command = zoomCommandFor(static_cast<const QKeyEvent&>(*event));
            if (!command)
                return false;
            m_onCommand(*command);
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            const auto& wheel = static_cast<const QWheelEvent&>(*event);
            if (!withCtrl(wheel.modifiers())) {
                m_notches.reset();
                return false;
            }
            // A part of a notch is taken too: Ctrl+wheel zooms, it scrolls nothing.
            for (int n = m_notches.add(wheel.angleDelta().y()); n != 0; n += n > 0 ? -1 : 1)
                m_onCommand(n > 0 ? ZoomCommand::In : ZoomCommand::Out);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(ZoomCommand)> m_onCommand;
    WheelNotches m_notches;
};

} // namespace

int zoomPercent()
{
    return g_zoomPercent;
}

void setZoomPercent(int percent)
{
    Q_ASSERT_X(std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end(), "setZoomPercent",
               "not one of the zoom steps");
    g_zoomPercent = percent;
}

std::optional<ZoomCommand> zoomCommandFor(const QKeyEvent& key)
{
    if (key.type() != QEvent::KeyPress || !withCtrl(key.modifiers()))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomCommand::In;
    case Qt::Key_Minus:
        return ZoomCommand::Out;
    case Qt::Key_0:
        return ZoomCommand::Reset;
    default:
        return std::nullopt;
    }
}

int WheelNotches::add(int angleDelta)
{
    // A turn back starts afresh: a part-turned notch in the other direction is not taken from it.
    if ((m_rest > 0 && angleDelta < 0) || (m_rest < 0 && angleDelta > 0))
        m_rest = 0;
    m_rest += angleDelta;
    const int notches = m_rest / kWheelNotch; // towards zero: a part-turned notch stays in the rest
    m_rest -= notches * kWheelNotch;
    return notches;
}

int zoomStep(int percent, ZoomCommand command)
{
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent);
    switch (command) {
    case ZoomCommand::Reset:
        return kZoomSteps.front();
    case ZoomCommand::In:
        if (at == kZoomSteps.end())
            return percent;
        return at + 1 == kZoomSteps.end() ? percent : *(at + 1);
    case ZoomCommand::Out:
        return at == kZoomSteps.end() || at == kZoomSteps.begin() ? percent : *(at - 1);
    }
    return percent;
}

void watchZoomKeys(QWidget* window, std::function<void(ZoomCommand)> onCommand)
{
    window->installEventFilter(new ZoomKeys(window, std::move(onCommand)));
}

bool fitsScreenAt(const QWidget& window, int from, int to)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return true;
    return fitsInto(window.size(), window.frameGeometry().size() - window.size(),
                    screen->availableGeometry().size(), from, to);
}

bool fitsInto(QSize window, QSize frame, QSize available, int from, int to)
{
    if (to <= from)
        return true;
    const QSize grown = window * (double(to) / from) + frame;
    return grown.width() <= available.width() && grown.height() <= available.height();
}

void keepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    QPoint moved = frame.topLeft();
    moved.setX(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    moved.setY(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    if (moved != frame.topLeft())
        window.move(moved);
}

QRect designRect(const QRect& zoomed, int percent)
{
    const double factor = zoomFactor(percent);
    return QRect(0, 0, qRound(zoomed.width() / factor), qRound(zoomed.height() / factor));
}

} // namespace platform
