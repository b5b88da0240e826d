// The notification object that carries announcements, and its accessible interface.
#include "platform/a11y/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace platform {

namespace {

// A notification named by its text: no value, no actions, read only.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcement()->text() : QString();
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
};

AnnouncementHook& announcementHook()
{
    static AnnouncementHook hook;
    return hook;
}

} // namespace

Announcement::Announcement(QWidget* window)
    : QWidget(window)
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
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleValueChangeEvent changed(this, text);
    QAccessible::updateAccessibility(&changed);
}

QAccessibleInterface* Announcement::accessibleFor(QObject* object)
{
    return new AccessibleAnnouncement(static_cast<Announcement*>(object));
}

void announce(QWidget* window, const QString& text)
{
    if (announcementHook())
        announcementHook()(text);
    if (!QAccessible::isActive())
        return;
    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(window);
    announcement->say(text);
}

AnnouncementHook setAnnouncementHook(AnnouncementHook hook)
{
    return std::exchange(announcementHook(), std::move(hook));
}

} // namespace platform
