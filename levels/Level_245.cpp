/*
 * A tap hides the hint and runs the win check; isWin then makes later taps return early.
 */
#include "levels/Level_245.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_245);

void Level_245::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.handler("Tap", &Level_245::Tap);
}

void Level_245::Tap() {
    if (isWin) return;
    HideHint();
    idiom::WinCheck();
    isWin = true;
}

}  // namespace game
