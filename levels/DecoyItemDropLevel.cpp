/*
 * Runs a drop puzzle with one right item and two decoys. A drag moves the node under ParentItem
 * and a release returns it under ParentItem1. Item released near Pos completes the step; a decoy
 * goes back wherever it is let go. Start must run before the first drag, since it records the
 * positions used for going back, and boolItem makes the drag handlers do nothing after success.
 */
#include "levels/DecoyItemDropLevel.h"

#include "idioms/Idioms.h"

namespace game {

DecoyItemDropLevel::DecoyItemDropLevel() : radius(idiom::kDropRadius) {}

void DecoyItemDropLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &DecoyItemDropLevel::DragItem);
    r.handler("EndDragItem", &DecoyItemDropLevel::EndDragItem);
    r.handler("DragObj1", &DecoyItemDropLevel::DragObj1);
    r.handler("EndDragObj1", &DecoyItemDropLevel::EndDragObj1);
    r.handler("DragObj2", &DecoyItemDropLevel::DragObj2);
    r.handler("EndDragObj2", &DecoyItemDropLevel::EndDragObj2);
}

void DecoyItemDropLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"Obj1", &Obj1},
                       {"Obj2", &Obj2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void DecoyItemDropLevel::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Obj1);
    v2 = idiom::DefaultPosition(Obj2);
    boolItem = false;
}

void DecoyItemDropLevel::DragItem() {
    if (boolItem) return;
    idiom::FollowUnder(Item, ParentItem);
}

void DecoyItemDropLevel::EndDragItem() {
    if (boolItem) return;
    // Reparenting comes before the test because v is a local position: Miss has to apply it under
    // the home parent, not under the drag parent. The drop test compares world positions, which
    // the reparenting keeps.
    idiom::GoHome(Item, ParentItem1);
    if (idiom::Dropped(Item, Pos, radius))
        idiom::ItemSuccess(this, boolItem, {Item, Item1}, {Item2});
    else
        idiom::Miss(Item, v);
}

void DecoyItemDropLevel::DragObj1() {
    if (boolItem) return;
    idiom::FollowUnder(Obj1, ParentItem);
}

void DecoyItemDropLevel::EndDragObj1() { EndDragDecoy(Obj1, v1); }

void DecoyItemDropLevel::DragObj2() {
    if (boolItem) return;
    idiom::FollowUnder(Obj2, ParentItem);
}

void DecoyItemDropLevel::EndDragObj2() { EndDragDecoy(Obj2, v2); }

fw::Node* DecoyItemDropLevel::DecoyHome() const { return ParentItem1.get(); }

// A decoy snaps back first and then goes under its home parent.
void DecoyItemDropLevel::EndDragDecoy(fw::Node* n, fw::Vec2 def) {
    // No distance is tested here, so a decoy let go right on Pos still fails. Once the item has
    // been placed, a late release makes no sound and moves nothing.
    if (boolItem) return;
    idiom::PlayFail();
    idiom::SnapBack(n, def);
    idiom::GoHome(n, DecoyHome());
}

}  // namespace game
