#include "levels/swipe/SwipeReplaceLevel.h"

#include "idioms/Idioms.h"

namespace game {

void SwipeReplaceLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
}

void SwipeReplaceLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1}});
}

void SwipeReplaceLevel::Start() { boolItem = false; }

void SwipeReplaceLevel::Update() {
    // The flag is cleared whenever it is seen, also once the level is solved.
    if (!idiom::Live(this) || !idiom::Consume(swipe_) || boolItem) return;
    boolItem = true;
    idiom::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
