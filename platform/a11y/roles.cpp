// The roles and names that the program's own controls give screen readers, on Qt's accessibility
// interfaces.
#include "platform/a11y/roles.h"

#include "platform/a11y/announcement.h"
#include "platform/widgets/picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWidget>

namespace platform {

namespace {

// What a screen reader says for an entry: its caption without the blank space that only lays the
// menu out, and without access-key marks ("&&" stands for one ampersand).
QString spokenCaption(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken.trimmed();
}

// An entry of a menu bar or drop-down as Qt's own menu items describe it, but named by its spoken
// caption: the drawn caption (the action's text) keeps its spaces.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QAction* action, QWidget* menu)
        : m_action(action)
        , m_menu(menu)
    {
    }

    bool isValid() const override { return m_action && m_menu; }
    QObject* object() const override { return m_action; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    // A top-level entry holds its drop-down.
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                              : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* dropDown = child(0);
        return dropDown && dropDown->rect().contains(x, y) ? dropDown : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spokenCaption(m_action->text());
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect inMenu;
        if (auto* bar = qobject_cast<QMenuBar*>(m_menu))
            inMenu = bar->actionGeometry(m_action);
        else if (auto* dropDown = qobject_cast<QMenu*>(m_menu))
            inMenu = dropDown->actionGeometry(m_action);
        return inMenu.translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_menu->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible();
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(m_menu))
            active = bar->activeAction();
        else if (auto* dropDown = qobject_cast<QMenu*>(m_menu))
            active = dropDown->activeAction();
        state.focused = active == m_action;
        state.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checked = m_action->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        if (m_action->isSeparator())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            // Shows the drop-down, or closes it when it is open.
            if (m_action->menu() && m_action->menu()->isVisible())
                m_action->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(m_menu))
                bar->setActiveAction(m_action);
            else if (auto* dropDown = qobject_cast<QMenu*>(m_menu))
                dropDown->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
    QPointer<QWidget> m_menu;
};

// The menu bar or drop-down that shows action, if any.
QWidget* menuShowing(QAction* action)
{
    for (QObject* shownIn : action->associatedObjects()) {
        if (qobject_cast<QMenuBar*>(shownIn) || qobject_cast<QMenu*>(shownIn))
            return static_cast<QWidget*>(shownIn);
    }
    return nullptr;
}

QAccessibleInterface* accessibleMenuEntry(QObject* object)
{
    auto* action = static_cast<QAction*>(object);
    QWidget* menu = menuShowing(action);
    return menu ? new AccessibleMenuEntry(action, menu) : nullptr;
}

QAccessibleInterface* accessiblePicture(QObject* object)
{
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

// Reached only for a widget whose own classes have no interface: a top-level one is a window.
QAccessibleInterface* accessiblePlainWidget(QObject* object)
{
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

struct Described {
    const QMetaObject* type;
    QAccessibleInterface* (*make)(QObject* object);
};

// Qt asks the factory for an object's class first and then, while nobody answers, for each of its base
// classes: each row answers for its class, found by its meta-object. Qt's menus ask for their entries
// (actions) here before making their own.
const Described kDescribed[] = {
    {&QAction::staticMetaObject, accessibleMenuEntry},
    {&Announcement::staticMetaObject, Announcement::accessibleFor},
    {&Picture::staticMetaObject, accessiblePicture},
    {&QWidget::staticMetaObject, accessiblePlainWidget},
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    for (const Described& d : kDescribed) {
        if (className == QLatin1String(d.type->className()))
            return d.make(object);
    }
    return nullptr;
}

} // namespace

void describeRolesToScreenReaders()
{
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

} // namespace platform
