// Whether the program can reach a display before Qt tries, so that it can say why instead of aborting.
#pragma once

namespace platform {

// Empty when there is a display to try; otherwise the reason, in Czech, why there is none. Only X11
// and Wayland need one named in the environment; Windows always has its desktop, a browser its page.
const char* missingDisplayReason();

} // namespace platform
