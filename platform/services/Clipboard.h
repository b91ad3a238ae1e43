// The system clipboard, for text the player may paste elsewhere (a picture's location, a
// caption). Window runs put it on the desktop's clipboard through SDL (on X11 the game
// holds it while it runs); headless runs only log "Clipboard: <text>". The last text is kept
// either way, so tests and scripts can see it.
#pragma once
#include <string>

namespace fw {

class Clipboard {
public:
    // Puts text on the clipboard; false when the desktop's clipboard refused it.
    static bool SetText(const std::string& text);
    // The last text put there since start or Reset.
    static std::string LastText();
    static void Reset();
};

}  // namespace fw
