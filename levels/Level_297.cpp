/*
 * Solves the level when a slide crosses the string's link node, and lets two decoy items be
 * dragged meanwhile. Start records the home positions and clears both flags; after that
 * FixedUpdate polls for the cut while the drag handlers hold it off through Hold. Once boolItem is
 * set, the polling and all four handlers return at once.
 */
#include "levels/Level_297.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_297);

void Level_297::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("colliders", colliders);
    r.handler("DragItem1", &Level_297::DragItem1);
    r.handler("EndDragItem1", &Level_297::EndDragItem1);
    r.handler("DragItem2", &Level_297::DragItem2);
    r.handler("EndDragItem2", &Level_297::EndDragItem2);
}

void Level_297::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1},
                       {"colliders", &colliders}});
}

void Level_297::Start() {
    v1 = idiom::DefaultPosition(Item1);
    v2 = idiom::DefaultPosition(Item2);
    boolItem = false;
    boolItem1 = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_297::FixedUpdate() {
    if (boolItem || boolItem1 || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    // A pointer resting on the link is not enough, and neither is a raised slide flag with the
    // pointer elsewhere; either case changes nothing and waits for the next step.
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    // Set before the win check, so a later physics step cannot cut again. The slide flag is
    // lowered next, as this slide has been used up.
    boolItem = true;
    Lv30_Swipe::swipe = false;
    idiom::Replace(Cord, Cord1);
    if (auto* slide = node()->GetComponent<Lv30_Swipe>()) slide->SetEnabled(false);
    HideHint();
    idiom::WinCheck();
}

// Blocks the cut twice over: the collider goes off, and boolItem1 makes FixedUpdate return before
// it looks for a link. Releasing the item undoes both.
void Level_297::Hold(bool held) {
    if (colliders) colliders->SetEnabled(!held);
    boolItem1 = held;
}

void Level_297::DragItem1() {
    if (boolItem) return;
    Hold(true);
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_297::EndDragItem1() {
    if (boolItem) return;
    Hold(false);
    idiom::MissHome(Item1, ParentItem1, v1);
}

void Level_297::DragItem2() {
    if (boolItem) return;
    Hold(true);
    idiom::Follow(Item2);
}

void Level_297::EndDragItem2() {
    if (boolItem) return;
    Hold(false);
    idiom::Miss(Item2, v2);
}

}  // namespace game
