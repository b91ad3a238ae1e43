/*
 * TapItem hides the object, drops the hint and runs the win check once, with k as the guard.
 */
#include "levels/Level_81.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_81);

void Level_81::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.handler("TapItem", &Level_81::TapItem);
}

void Level_81::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}});
}

void Level_81::TapItem() {
    // The first tap reads 0 and goes on; the second reads 1 and returns.
    if (k++ > 0) return;
    idiom::Hide(Item);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
