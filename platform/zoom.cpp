// The current zoom and the keys that change it.
#include "zoom.h"

#include <QFont>
#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

int g_zoomPercent = kZoomSteps.front();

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
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const std::optional<ZoomCommand> command = zoomCommandFor(*event);
        if (!command)
            return false;
        m_onCommand(*command);
        return true;
    }

private:
    std::function<void(ZoomCommand)> m_onCommand;
};

} // namespace

int zoomPercent()
{
    return g_zoomPercent;
}

void setZoomPercent(int percent)
{
    g_zoomPercent = percent;
}

std::optional<ZoomCommand> zoomCommandFor(const QEvent& event)
{
    // Shift and the keypad are allowed: plus needs Shift on some layouts, and 0 needs it on Czech.
    const auto withCtrl = [](Qt::KeyboardModifiers modifiers) {
        return (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    };
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (!withCtrl(key.modifiers()))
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
    if (event.type() == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        const int turn = wheel.angleDelta().y();
        if (!withCtrl(wheel.modifiers()) || turn == 0)
            return std::nullopt;
        return turn > 0 ? ZoomCommand::In : ZoomCommand::Out;
    }
    return std::nullopt;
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
    if (!screen || to <= from)
        return true;
    // The frame keeps its size; the window's own size follows the zoom.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize grown = window.size() * (double(to) / from) + frame;
    const QSize available = screen->availableGeometry().size();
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

QFont designFont(const QFont& zoomed, int percent)
{
    QFont design = zoomed;
    if (zoomed.pixelSize() > 0)
        design.setPixelSize(qRound(zoomed.pixelSize() / zoomFactor(percent)));
    return design;
}

} // namespace platform
