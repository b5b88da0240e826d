// The roles and names screen readers get for the program's own controls.
#pragma once

namespace platform {

// Gives the program's own controls the roles a screen reader expects of them: a top-level window
// that is a plain widget is a window (Qt calls it a filler otherwise), a picture is a graphic, an
// announcement a notification; a menu entry is named by its caption without the blank space around
// it, which is drawn but not said. Called once at start-up, before the first window is built; a
// second call changes nothing.
void describeRolesToScreenReaders();

} // namespace platform
