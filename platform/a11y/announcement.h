// Spoken announcements: text a screen reader says at once, without the keyboard focus moving.
#pragma once

#include "platform/system/scoped_hook.h"

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleInterface;

namespace platform {

// Has a screen reader say text at once, without moving the keyboard focus, politely (after what it is
// saying). From Qt 6.8 on, Qt's own announcement on window (AT-SPI's announcement, UI Automation's
// notification event). Before, the text goes out on an accessible notification among window's
// children, through the two events Qt's bridges turn into speech: the notification being shown
// (AT-SPI: Orca speaks a notification when it appears) and a value change that carries the text (UI
// Automation). Costs nothing while no assistive technology listens.
void announce(QWidget* window, const QString& text);

// For tests: a hook that is handed every announcement, screen reader or not. Returns the previous one.
using AnnouncementHook = std::function<void(const QString& text)>;
AnnouncementHook setAnnouncementHook(AnnouncementHook hook);
using ScopedAnnouncementHook = ScopedHook<AnnouncementHook, setAnnouncementHook>;

// The notification that carries a window's announcements before Qt 6.8: a child widget that is never
// drawn (it stays hidden to Qt), shown and hidden only to assistive technology, one announcement at a
// time. It has no name; its text is its one child, a label, which is where Orca reads a notification
// for its braille flash and its notification history.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window);

    QString text() const { return m_text; }
    // Whether assistive technology is told that it shows: from its announcement until the next.
    bool isAnnounced() const { return m_announced; }

    // Withdraws the text shown before, if any, and shows this one.
    void say(const QString& text);

    // The notification's accessible interface, for the program's accessibility factory.
    static QAccessibleInterface* accessibleFor(QObject* object);

private:
    QString m_text;
    bool m_announced = false;
    QObject* m_label; // the text's object to assistive technology
};

} // namespace platform
