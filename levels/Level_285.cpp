/*
 * Wins when a slide meets a link on the physics step, and lets a decoy block that while it is
 * held. FixedUpdate reads the static flag of Lv30_Swipe; the drag handlers set and clear
 * boolItem1, which it checks first.
 */
#include "levels/Level_285.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_285);

void Level_285::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("colliders", colliders);
    r.handler("DragItem1", &Level_285::DragItem1);
    r.handler("EndDragItem1", &Level_285::EndDragItem1);
}

void Level_285::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1},
                       {"colliders", &colliders}});
}

void Level_285::Start() {
    v1 = idiom::DefaultPosition(Item1);
    boolItem = false;
    boolItem1 = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_285::FixedUpdate() {
    if (boolItem || boolItem1 || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    // Both are needed: a link under the pointer without a slide, or a slide away from a link,
    // changes nothing and leaves the flag as it was.
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    boolItem = true;
    // The flag is static and not tied to this node, so it is cleared here to keep the same slide
    // from being read again.
    Lv30_Swipe::swipe = false;
    idiom::Replace(Cord, Cord1);
    if (auto* slide = node()->GetComponent<Lv30_Swipe>()) slide->SetEnabled(false);
    HideHint();
    idiom::WinCheck();
}

void Level_285::DragItem1() {
    if (boolItem) return;
    if (colliders) colliders->SetEnabled(false);
    // This alone makes FixedUpdate return early, whatever state the collider is in.
    boolItem1 = true;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_285::EndDragItem1() {
    if (boolItem) return;
    if (colliders) colliders->SetEnabled(true);
    // Cutting is possible again from the next physics step.
    boolItem1 = false;
    idiom::MissHome(Item1, ParentItem1, v1);
}

}  // namespace game
