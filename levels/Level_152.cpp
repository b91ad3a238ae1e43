/*
 * Runs OnUpdate from Update each frame while the level is live, and unlocks when the finger is on
 * the knob and the Swipe reports a rightward move.
 */
#include "levels/Level_152.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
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
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void Level_152::OnUpdate() {
    Level::OnUpdate();
    // The knob is tested first; colliders is dereferenced below only after this has passed.
    if (!idiom::Live(this) || !idiom::FingerOn(colliders, node())) return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled() || !swipe->SwipeRight()) return;
    idiom::Hide(colliders->node());
    // With the Swipe off, the enabled() test above ends later calls, so the unlock runs once.
    swipe->SetEnabled(false);
    idiom::Hide(before);
    idiom::WinCheck();
}

}  // namespace game
