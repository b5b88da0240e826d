// Frame flags and fixed size for the program's windows.
#include "platform/form/window_kind.h"

#include "platform/design/twips.h"
#include "platform/form/builder.h"
#include "platform/widgets/surface.h"

#include <QAction>
#include <QLayout>
#include <QPalette>
#include <QWidget>

namespace platform {

void makeFixedWindow(const FormLayout& layout, const QColor& background, bool tool)
{
    QWidget* const window = layout.window();
    QWidget* const client = layout.client();
    // On Windows the fixed-size hint gives the thin frame of a fixed window: without it the frame
    // offers resizing (the border's sizing cursors, a window manager's resize under Wine) that the
    // fixed size then refuses. Elsewhere Qt ignores it.
    Qt::WindowFlags flags = (tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    if (auto* surface = qobject_cast<Surface*>(client)) {
        surface->setColour(background);
    } else {
        client->setAutoFillBackground(true);
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, background);
        client->setPalette(palette);
    }
    // A keyboard user closes a tool window with Escape, as a dialog.
    if (tool) {
        auto* close = new QAction(window);
        close->setShortcut(Qt::Key_Escape);
        close->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(close, &QAction::triggered, window, &QWidget::close);
        window->addAction(close);
    }
    // Fixing the client alone leaves the frame resizable: fix the top level too, menu bar included.
    if (window->layout())
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    fixClientSize(window, client, layout.clientTwips().width(), layout.clientTwips().height());
}

void fixClientSize(QWidget* window, QWidget* client, int clientWidthTwips, int clientHeightTwips)
{
    const QSize clientSize(twipsToPixels(clientWidthTwips, zoomPercent()),
                           twipsToPixels(clientHeightTwips, zoomPercent()));
    client->setFixedSize(clientSize);
    if (!window->layout() && window == client)
        window->setFixedSize(clientSize);
}

} // namespace platform
