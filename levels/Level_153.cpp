/*
 * Polls each frame for a finger on a door that moves in that door's own direction. Either door is
 * enough, and both then share one ending.
 */
#include "levels/Level_153.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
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
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void Level_153::OnUpdate() {
    Level::OnUpdate();
    if (!idiom::Live(this)) return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled()) return;
    // Direction and door must agree: a finger moving left on the right door sets neither flag, and
    // the frame ends without effect.
    bool right = swipe->SwipeRight() && idiom::FingerOn(collidersRight, node());
    bool left = swipe->SwipeLeft() && idiom::FingerOn(collidersLeft, node());
    if (!right && !left) return;
    HideHint();
    // Both doors' nodes are hidden whichever one was slid, so both references must be set.
    idiom::Hide(collidersRight->node());
    idiom::Hide(collidersLeft->node());
    swipe->SetEnabled(false);
    idiom::Hide(before);
    idiom::WinCheck();
}

}  // namespace game
