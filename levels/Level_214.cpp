/*
 * Runs two mirrored drags, each with its own flag and default position. A release first puts the
 * node back under ParentItem1; then a miss sends it to its default, while a hit sets the flag,
 * swaps in the worn node and changes the hint picture. Both hits end in WinIfDressed, so their
 * order does not matter. Start must record v and v1 before a release can miss.
 */
#include "levels/Level_214.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_214);

void Level_214::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Obj", Obj);
    r.field("Pos1", Pos1);
    r.field("Obj1", Obj1);
    r.field("Hint1", Hint1);
    r.field("Hint2", Hint2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_214::DragItem);
    r.handler("EndDragItem", &Level_214::EndDragItem);
    r.handler("DragObj", &Level_214::DragObj);
    r.handler("EndDragObj", &Level_214::EndDragObj);
}

void Level_214::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"Obj", &Obj},
                       {"Pos1", &Pos1},
                       {"Obj1", &Obj1},
                       {"Hint1", &Hint1},
                       {"Hint2", &Hint2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_214::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Obj);
    boolItem = false;
    boolItem1 = false;
    boolItem2 = false;
}

void Level_214::DragItem() {
    if (boolItem) return;
    script::FollowUnder(Item, ParentItem);
}

void Level_214::EndDragItem() {
    if (boolItem) return;
    // The parent is restored before the distance test, so a miss applies v with Item already back
    // under its home parent.
    script::GoHome(Item, ParentItem1);
    if (!script::Dropped(Item, Pos, kRadius)) {
        script::Miss(Item, v);
        return;
    }
    boolItem1 = true;
    script::Replace(Item, Item1);
    // Only the hat step can remain now, so its picture takes over; if the hat was on already,
    // WinIfDressed hides the hint next.
    script::Hide(Hint1);
    script::Show(Hint2);
    WinIfDressed();
}

void Level_214::DragObj() {
    if (boolItem) return;
    script::FollowUnder(Obj, ParentItem);
}

void Level_214::EndDragObj() {
    if (boolItem) return;
    script::GoHome(Obj, ParentItem1);
    if (!script::Dropped(Obj, Pos1, kRadius)) {
        script::Miss(Obj, v1);
        return;
    }
    boolItem2 = true;
    script::Replace(Obj, Obj1);
    script::Show(Hint1);
    script::Hide(Hint2);
    WinIfDressed();
}

void Level_214::WinIfDressed() {
    // Called after each hit. With the scarf on first, boolItem2 is still false and this returns;
    // the hat's hit then passes.
    if (!boolItem1 || !boolItem2) return;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
