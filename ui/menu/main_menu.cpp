// The menu is built once from its design and never changes afterwards.
#include "ui/menu/main_menu.h"

#include "platform/design/text.h"
#include "ui/menu/menu_design.h"

#include <QMenu>
#include <QMenuBar>

void buildMainMenu(QMenuBar* bar, MenuHandlers handlers)
{
    QMenu* top = bar->addMenu(platform::toQString(menu::kTopCaption));
    top->setObjectName(QString::fromLatin1(menu::kTopName));
    top->menuAction()->setObjectName(QString::fromLatin1(menu::kTopName));
    const std::array<std::function<void()>, 3> clicks{
        handlers.mnuOprogramuItem_Click, handlers.mnuAutorItem_Click, handlers.mnuKonecItem_Click};
    for (std::size_t i = 0; i < menu::kEntries.size(); ++i) {
        const menu::EntryDesign& entry = menu::kEntries[i];
        QAction* action = top->addAction(platform::toQString(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcut(QKeySequence(entry.shortcut));
        // The shortcuts act from every window of the program: a keyboard user in the About or Author
        // window, which takes the keyboard when shown, opens the other or ends the run from there.
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, action, [click = clicks[i]] {
            if (click)
                click();
        });
    }
}
