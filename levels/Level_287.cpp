/*
 * Runs a drag puzzle with one winning item, three decoys and a tap that has no effect on the
 * outcome. Start saves four default positions, which the release handlers use to send items back.
 * The decoy handlers share two helpers, and boolItem shuts every handler once the level is solved.
 */
#include "levels/Level_287.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_287);

void Level_287::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("Item3", Item3);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("Obj2", Obj2);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_287::DragItem);
    r.handler("EndDrag", &Level_287::EndDrag);
    r.handler("DragItem1", &Level_287::DragItem1);
    r.handler("EndDragItem1", &Level_287::EndDragItem1);
    r.handler("DragItem2", &Level_287::DragItem2);
    r.handler("EndDragItem2", &Level_287::EndDragItem2);
    r.handler("DragItem3", &Level_287::DragItem3);
    r.handler("EndDragItem3", &Level_287::EndDragItem3);
    r.handler("TapItem", &Level_287::TapItem);
}

void Level_287::Validate(fw::ValidationReport& report) const {
    // audioClip is left out, so a missing creak is not reported here.
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Obj1", &Obj1},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"Item3", &Item3},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1},
                       {"Obj2", &Obj2}});
}

void Level_287::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    v2 = idiom::DefaultPosition(Item2);
    v3 = idiom::DefaultPosition(Item3);
    boolItem = false;
}

void Level_287::DragItem() {
    if (boolItem) return;
    // The angle is set, not added, so repeated drag calls keep it at 75 degrees instead of turning
    // the brush further.
    Item->localEuler = {0, 0, kCarryAngle};
    idiom::Follow(Item);
}

// On the canvas the brush stays where it was set, still tipped.
void Level_287::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, kRadius)) {
        // The first list, for nodes to hide, is empty because the brush itself remains in view.
        idiom::ItemSuccess(this, boolItem, {}, {Obj, Obj1});
        return;
    }
    // Miss is given just a position, so the tilt from DragItem has to be undone here.
    Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

void Level_287::DragDecoy(fw::Node* n) {
    if (boolItem) return;
    idiom::FollowUnder(n, ParentItem);
}

void Level_287::EndDragDecoy(fw::Node* n, fw::Vec2 def) {
    if (boolItem) return;
    idiom::MissHome(n, ParentItem1, def);
}

// Handlers are registered without arguments, so each decoy needs its own pair to tie the node to
// its default position.
void Level_287::DragItem1() { DragDecoy(Item1); }
void Level_287::EndDragItem1() { EndDragDecoy(Item1, v1); }
void Level_287::DragItem2() { DragDecoy(Item2); }
void Level_287::EndDragItem2() { EndDragDecoy(Item2, v2); }
void Level_287::DragItem3() { DragDecoy(Item3); }
void Level_287::EndDragItem3() { EndDragDecoy(Item3, v3); }

void Level_287::TapItem() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    // Leaves boolItem alone, so the brush can still be used after any number of taps.
    idiom::Shake(Obj2, kWobble);
}

}  // namespace game
