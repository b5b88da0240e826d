// The classic look that the windows ask of the platform: style, palette and default dialog font.
#pragma once

namespace platform {

// Gives the running application the classic style, palette and default dialog font. The style's
// measures (menu bar and menu margins) follow the program's zoom.
void applyClassicLook();

// Brings the look to the program's current zoom: the default dialog font, for what takes no font of
// its own (the menu bar and its menu), and the style's measures.
void applyZoomToLook();

} // namespace platform
