/*
 * Polls two conditions each frame: the finger on the knob and a rightward swipe. Update passes
 * live frames to OnUpdate, which hides both nodes and checks the win when they coincide.
 */
#include "levels/Level_152.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"
#include "levels/SwipePinchIdioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_152);

void Level_152::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("colliders", colliders);
    r.field("before", before);
}

void Level_152::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"colliders", &colliders},
                       {"before", &before}});
}

void Level_152::Update() {
    if (!script::Live(this)) return;
    OnUpdate();
}

void Level_152::OnUpdate() {
    Level::OnUpdate();
    if (!script::Live(this) || !script::FingerOn(colliders, node())) return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled() || !swipe->SwipeRight()) return;
    script::Hide(colliders->node());
    // With the Swipe disabled, the guard above turns later frames away, so the solve runs once.
    swipe->SetEnabled(false);
    script::Hide(before);
    idiom::WinCheck();
}

}  // namespace game
