/*
 * The win is polled, not sent by a handler: OnUpdate needs the finger on the collider and a right
 * swipe in the same frame.
 */
#include "levels/Level_175.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_175);

void Level_175::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("colliders", colliders);
}

void Level_175::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"colliders", &colliders}});
}

void Level_175::Update() {
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void Level_175::OnUpdate() {
    Level::OnUpdate();
    // The disabled collider doubles as the solved mark, so later frames stop here.
    if (!idiom::Live(this) || !colliders->enabled() || !idiom::FingerOn(colliders, node()))
        return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled() || !swipe->SwipeRight()) return;
    colliders->SetEnabled(false);
    // Minus one on x mirrors the picture; the whole local scale is replaced, not multiplied.
    colliders->node()->localScale = {-1, 1, 1};
    swipe->SetEnabled(false);
    idiom::WinCheck();
}

}  // namespace game
