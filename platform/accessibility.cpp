// Announcements and roles for screen readers, on Qt's accessibility interfaces.
#include "accessibility.h"

#include "picture.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// The spoken text as an object of its own: no widget, so nothing is drawn and no control is added to
// any window; its accessible interface is a notification whose name is the text.
class Announcement : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString text;
};

class AccessibleAnnouncement : public QAccessibleObject, public QAccessibleValueInterface {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleObject(announcement)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcement*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }

    // The value is the text: the bridges read it when told that it changed.
    QVariant currentValue() const override { return text(QAccessible::Name); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }
};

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

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // Qt's menus ask for their entries' interfaces here before making their own.
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        QWidget* menu = menuShowing(action);
        return menu ? new AccessibleMenuEntry(action, menu) : nullptr;
    }
    if (className == QLatin1String("platform::Announcement"))
        return new AccessibleAnnouncement(static_cast<Announcement*>(object));
    if (className == QLatin1String("platform::Picture"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // Asked first for the most derived class: a top-level window whose nearest Qt class is QWidget.
    if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

AnnouncementHook& announcementHook()
{
    static AnnouncementHook hook;
    return hook;
}

} // namespace

void announce(QWidget* window, const QString& text)
{
    if (announcementHook())
        announcementHook()(text);
    if (!QAccessible::isActive())
        return;
    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(window);
    announcement->text = text;
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleValueChangeEvent changed(announcement, text);
    QAccessible::updateAccessibility(&changed);
}

AnnouncementHook setAnnouncementHook(AnnouncementHook hook)
{
    return std::exchange(announcementHook(), std::move(hook));
}

void describeRolesToScreenReaders()
{
    QAccessible::installFactory(accessibleFor);
}

} // namespace platform

#include "accessibility.moc"
