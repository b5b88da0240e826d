// What screen readers are told beyond the widgets' own names: spoken announcements, the roles of
// the windows and pictures and the names of menu entries.
#pragma once

#include "scoped_hook.h"

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Has a screen reader say text at once, without moving the keyboard focus. The text goes out on an
// accessible notification that belongs to window, through the two events Qt's bridges turn into
// speech: the notification being shown (AT-SPI: Orca speaks a notification when it appears) and a
// value change that carries the text (UI Automation: a notification event, read by Narrator and
// NVDA). Costs nothing while no assistive technology listens.
void announce(QWidget* window, const QString& text);

// For tests: a hook that is handed every announcement, screen reader or not. Returns the previous one.
using AnnouncementHook = std::function<void(const QString& text)>;
AnnouncementHook setAnnouncementHook(AnnouncementHook hook);
using ScopedAnnouncementHook = ScopedHook<AnnouncementHook, setAnnouncementHook>;

// Gives the program's own controls the roles a screen reader expects of them: a top-level window
// that is a plain widget is a window (Qt calls it a filler otherwise), a picture is a graphic; a menu
// entry is named by its caption without the blank space around it, which is drawn but not said.
// Called once, by the first window built (makeFixedWindow).
void describeRolesToScreenReaders();

} // namespace platform
