#include "levels/item_drop/DecoyItemDropLevel.h"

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
    r.field("decoyHome", decoyHome);
    r.field("radius", radius);
    r.handler("DragItem", &DecoyItemDropLevel::DragItem);
    r.handler("EndDragItem", &DecoyItemDropLevel::EndDragItem);
    r.handler("DragObj1", &DecoyItemDropLevel::DragDecoy, 1);
    r.handler("EndDragObj1", &DecoyItemDropLevel::EndDragDecoy, 1);
    r.handler("DragObj2", &DecoyItemDropLevel::DragDecoy, 2);
    r.handler("EndDragObj2", &DecoyItemDropLevel::EndDragDecoy, 2);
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
    idiom::GoHome(Item, ParentItem1);
    if (idiom::Dropped(Item, Pos, radius))
        idiom::ItemSuccess(this, boolItem, {Item, Item1}, {Item2});
    else
        idiom::Miss(Item, v);
}

void DecoyItemDropLevel::DragDecoy(int i) {
    if (boolItem) return;
    idiom::FollowUnder(i == 1 ? Obj1 : Obj2, ParentItem);
}

// A decoy snaps back first and then goes under its home parent.
void DecoyItemDropLevel::EndDragDecoy(int i) {
    if (boolItem) return;
    fw::Node* n = i == 1 ? Obj1.get() : Obj2.get();
    idiom::PlayFail();
    idiom::SnapBack(n, i == 1 ? v1 : v2);
    idiom::GoHome(n, decoyHome ? decoyHome.get() : ParentItem1.get());
}

// The levels that are this rule under their own name (their templates set the fields).
// A locked treasure chest. The old key dropped on the padlock opens it; the hammer and the hook
// are decoys.
FW_LEVEL(Level_212, DecoyItemDropLevel);
// A toy robot with a flat battery. The new battery dropped on its hatch wakes it; the cookie and
// the juice box are decoys.
FW_LEVEL(Level_213, DecoyItemDropLevel);

}  // namespace game
