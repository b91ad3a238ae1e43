/*
 * Waits each frame for the level's swipe flag, then latches, turns and runs the win check.
 */
#include "levels/SwipeTurnLevel.h"

#include "levels/LevelScript.h"

namespace game {

void SwipeTurnLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Flashlight", Flashlight);
    r.field("Flashlight1", Flashlight1);
}

void SwipeTurnLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Flashlight", &Flashlight},
                       {"Flashlight1", &Flashlight1}});
}

void SwipeTurnLevel::Start() { boolItem = false; }

void SwipeTurnLevel::Update() {
    // Consume has to stay last: the earlier tests short-circuit, so a solved or inactive level
    // leaves the flag raised.
    if (boolItem || !script::Live(this) || !script::Consume(swipe_)) return;
    boolItem = true;
    Turn();
    HideHint();
    idiom::WinCheck();
}

void SwipeTurnLevel::Turn() { script::Replace(Flashlight, Flashlight1); }

}  // namespace game
