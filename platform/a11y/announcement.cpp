// The notification object that carries announcements, and its accessible interface.
#include "platform/a11y/announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

#include <utility>

namespace platform {

namespace {

// The announced text as a label, the notification's one child, shown while the notification is.
class AccessibleAnnouncementText : public QAccessibleObject {
public:
    explicit AccessibleAnnouncementText(QObject* label)
        : QAccessibleObject(label)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcement());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcement()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !announcement()->isAnnounced();
        return state;
    }

private:
    Announcement* announcement() const { return static_cast<Announcement*>(object()->parent()); }
};

// The label's interface, made and registered on first use: Qt has none for a plain object.
QAccessibleInterface* accessibleText(QObject* label)
{
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(label))
        return known;
    auto* made = new AccessibleAnnouncementText(label);
    QAccessible::registerAccessibleInterface(made);
    return made;
}

// A notification without a name of its own (Orca leaves out a label whose text the name holds), its
// text in its label: no value, no actions, read only.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement, QObject* label)
        : QAccessibleWidget(announcement, QAccessible::Notification)
        , m_label(label)
    {
    }

    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? accessibleText(m_label) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == m_label ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !announcement()->isAnnounced();
        return state;
    }
    // Nothing to focus or press: Qt's widget actions do not apply.
    QStringList actionNames() const override { return {}; }

private:
    Announcement* announcement() const { return static_cast<Announcement*>(widget()); }
    QObject* m_label;
};

AnnouncementHook& announcementHook()
{
    static AnnouncementHook hook;
    return hook;
}

} // namespace

Announcement::Announcement(QWidget* window)
    : QWidget(window)
    , m_label(new QObject(this))
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcement::say(const QString& text)
{
    if (m_announced) {
        m_announced = false;
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    m_text = text;
    m_announced = true;
    // Clients keep a label's name until told that it changed.
    QAccessibleEvent renamed(accessibleText(m_label), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleValueChangeEvent changed(this, text);
    QAccessible::updateAccessibility(&changed);
}

QAccessibleInterface* Announcement::accessibleFor(QObject* object)
{
    auto* announcement = static_cast<Announcement*>(object);
    return new AccessibleAnnouncement(announcement, announcement->m_label);
}

void announce(QWidget* window, const QString& text)
{
    if (announcementHook())
        announcementHook()(text);
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(window);
    announcement->say(text);
#endif
}

AnnouncementHook setAnnouncementHook(AnnouncementHook hook)
{
    return std::exchange(announcementHook(), std::move(hook));
}

} // namespace platform
