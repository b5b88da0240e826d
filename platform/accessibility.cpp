// Announcements and roles for screen readers, on Qt's accessibility interfaces.
#include "accessibility.h"

#include "picture.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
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

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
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
