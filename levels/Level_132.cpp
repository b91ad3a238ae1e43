/*
 * Polls every frame for a downward swipe with the finger on one collider and ends the level when
 * both hold in the same frame.
 */
#include "levels/Level_132.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_132);

void Level_132::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("colliders", colliders);
}

void Level_132::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"colliders", &colliders}});
}

void Level_132::Update() {
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void Level_132::OnUpdate() {
    Level::OnUpdate();
    // Tested again because the base step has run since the check in Update.
    if (!idiom::Live(this) || !idiom::FingerOn(colliders, node())) return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled() || !swipe->SwipeDown()) return;
    HideHint();
    idiom::Hide(colliders->node());
    // With the swipe off, the enabled() test above stops later frames from reaching the win check
    // again.
    swipe->SetEnabled(false);
    idiom::WinCheck();
}

}  // namespace game
