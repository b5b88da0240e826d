// The display check of X11 and Wayland sessions.
#include "platform/system/display.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace platform {

const char* missingDisplayReason()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    return nullptr;
#else
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    // An unset QT_QPA_PLATFORM, or any name starting with xcb, needs a display. For example,
    // "offscreen" skips the check. Either variable being set is enough.
    const bool needsDisplay = !platformName || std::strncmp(platformName, "xcb", 3) == 0;
    if (needsDisplay && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return "proměnná DISPLAY není nastavena";
    return nullptr;
#endif
}

} // namespace platform
