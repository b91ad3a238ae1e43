/*
 * Polls for either of two swipes, each tied to its own collider. Update passes live frames to
 * OnUpdate, which pairs direction with door; a match clears both colliders and before, then checks
 * the win.
 */
#include "levels/Level_153.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"
#include "levels/SwipePinchIdioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_153);

void Level_153::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("collidersRight", collidersRight);
    r.field("collidersLeft", collidersLeft);
    r.field("before", before);
}

void Level_153::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"collidersRight", &collidersRight},
                       {"collidersLeft", &collidersLeft},
                       {"before", &before}});
}

void Level_153::Update() {
    if (!script::Live(this)) return;
    OnUpdate();
}

void Level_153::OnUpdate() {
    Level::OnUpdate();
    if (!script::Live(this)) return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled()) return;
    // Direction and door must agree: a right swipe over the left door alone gives false for both
    // flags.
    bool right = swipe->SwipeRight() && script::FingerOn(collidersRight, node());
    bool left = swipe->SwipeLeft() && script::FingerOn(collidersLeft, node());
    if (!right && !left) return;
    HideHint();
    script::Hide(collidersRight->node());
    script::Hide(collidersLeft->node());
    // Makes the enabled() test fail on later frames, so the solve is not repeated.
    swipe->SetEnabled(false);
    script::Hide(before);
    idiom::WinCheck();
}

}  // namespace game
