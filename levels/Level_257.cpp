/*
 * Adds one decoy to the inherited swap puzzle: the popcorn follows the drag, and its release
 * counts as a miss.
 */
#include "levels/Level_257.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_257);

void Level_257::Reflect(fw::Reflector& r) {
    MutualSwapLevel::Reflect(r);
    r.field("popcorn", popcorn);
    r.handler("DragPopcorn", &Level_257::DragPopcorn);
    r.handler("EndDragPopcorn", &Level_257::EndDragPopcorn);
}

void Level_257::Validate(fw::ValidationReport& report) const {
    MutualSwapLevel::Validate(report);
    idiom::Need(report, {{"popcorn", &popcorn}});
}

void Level_257::Start() {
    MutualSwapLevel::Start();
    posPopcorn = idiom::DefaultPosition(popcorn);
}

void Level_257::DragPopcorn() {
    if (isWin) return;
    idiom::FollowZ(popcorn);
}

void Level_257::EndDragPopcorn() {
    // The inherited isWin stops both handlers, so a popcorn still held when it is set stays where
    // it is on release.
    if (isWin) return;
    idiom::Miss(popcorn, posPopcorn);
}

}  // namespace game
