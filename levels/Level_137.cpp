/*
 * Ends the level from a single tap handler that keeps no state of its own.
 */
#include "levels/Level_137.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_137);

void Level_137::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("P1", P1);
    r.field("P2", P2);
    r.handler("TapPicture", &Level_137::TapPicture);
}

// TapPicture hands both nodes to Replace without testing them, so an unset one is reported here.
void Level_137::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"P1", &P1},
                       {"P2", &P2}});
}

void Level_137::TapPicture() {
    idiom::Replace(P1, P2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
