/*
 * Polls the shared swipe flag each frame for the win, while taps on the trees only shake them.
 * Both paths stop once boolItem is set.
 */
#include "levels/Level_148.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_148);

void Level_148::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
    r.field("Trees", Trees);
    r.handler("TapTrees", &Level_148::TapTrees);
}

void Level_148::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1},
                       {"Trees", &Trees}});
}

void Level_148::Start() {
    boolItem = false;
    k = 0;
}

// Consume is asked before boolItem, so a later swipe is still used up while the level is live.
void Level_148::Update() {
    // The flag is cleared whenever it is seen, also once the level is solved.
    if (!idiom::Live(this) || !idiom::Consume(Swipes::swipeR) || boolItem) return;
    boolItem = true;
    idiom::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

void Level_148::TapTrees() {
    if (boolItem) return;
    idiom::PlayTap();
    ++k;
    // k is already raised here, so the first tap passes 1, not 0.
    idiom::Shake(Trees, idiom::Escalate(k, {1.f, 1.2f, 1.5f}));
}

}  // namespace game
