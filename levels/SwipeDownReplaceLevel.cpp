#include "levels/SwipeDownReplaceLevel.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"

namespace game {

void SwipeDownReplaceLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
}

void SwipeDownReplaceLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1}});
}

void SwipeDownReplaceLevel::Start() { boolItem = false; }

void SwipeDownReplaceLevel::Update() {
    // The flag is cleared whenever it is seen, also once the level is solved.
    if (!script::Live(this) || !script::Consume(Swipes::swipeD) || boolItem) return;
    boolItem = true;
    script::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
