/*
 * Swipe swaps the two pictures and reports the step; OnUpdate sets isWin and runs the win.
 */
#include "levels/Level_277.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_277);

void Level_277::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
    r.handler("Swipe", &Level_277::Swipe);
}

void Level_277::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before},
                       {"after", &after}});
}

void Level_277::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void Level_277::Swipe() {
    // The flag is raised in OnUpdate, so a swipe after the win changes nothing.
    if (isWin) return;
    HideHint();
    idiom::Replace(before, after);
    idiom::Report(this);
}

}  // namespace game
