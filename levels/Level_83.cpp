/*
 * FixedUpdate polls the shared left-swipe flag and, once, swaps the two pictures and runs the win
 * check.
 */
#include "levels/Level_83.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_83);

void Level_83::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Eye", Eye);
    r.field("Eye1", Eye1);
}

void Level_83::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Eye", &Eye},
                       {"Eye1", &Eye1}});
}

void Level_83::Start() { boolItem = false; }

void Level_83::FixedUpdate() {
    // Consume comes last so that the swipe flag is left alone while the level is finished or not
    // live.
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeL)) return;
    boolItem = true;
    idiom::Replace(Eye, Eye1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
