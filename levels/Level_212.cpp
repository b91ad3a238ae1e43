#include "levels/Level_212.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_212);

void Level_212::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_212::DragItem);
    r.handler("EndDragItem", &Level_212::EndDragItem);
    r.handler("DragObj1", &Level_212::DragObj1);
    r.handler("EndDragObj1", &Level_212::EndDragObj1);
    r.handler("DragObj2", &Level_212::DragObj2);
    r.handler("EndDragObj2", &Level_212::EndDragObj2);
}

void Level_212::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"Obj1", &Obj1},
                       {"Obj2", &Obj2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_212::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Obj1);
    v2 = idiom::DefaultPosition(Obj2);
    boolItem = false;
}

void Level_212::DragItem() {
    if (boolItem) return;
    script::FollowUnder(Item, ParentItem);
}

void Level_212::EndDragItem() {
    if (boolItem) return;
    script::GoHome(Item, ParentItem1);
    if (script::Dropped(Item, Pos, kRadius))
        script::ItemSuccess(this, boolItem, {Item, Item1}, {Item2});
    else
        script::Miss(Item, v);
}

void Level_212::DragObj1() {
    if (boolItem) return;
    script::FollowUnder(Obj1, ParentItem);
}

void Level_212::EndDragObj1() { EndDragDecoy(Obj1, v1); }

void Level_212::DragObj2() {
    if (boolItem) return;
    script::FollowUnder(Obj2, ParentItem);
}

void Level_212::EndDragObj2() { EndDragDecoy(Obj2, v2); }

// A decoy snaps back first and then goes under its home parent.
void Level_212::EndDragDecoy(fw::Node* n, fw::Vec2 def) {
    if (boolItem) return;
    script::PlayFail();
    idiom::SnapBack(n, def);
    script::GoHome(n, ParentItem1);
}

}  // namespace game
