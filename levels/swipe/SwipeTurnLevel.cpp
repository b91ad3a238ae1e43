#include "levels/swipe/SwipeTurnLevel.h"

#include "idioms/Idioms.h"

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
    if (boolItem || !idiom::Live(this) || !idiom::Consume(swipe_)) return;
    boolItem = true;
    Turn();
    HideHint();
    idiom::WinCheck();
}

void SwipeTurnLevel::Turn() { idiom::Replace(Flashlight, Flashlight1); }

}  // namespace game
