/*
 * Runs two independent drag steps, Item onto Pos and Obj onto Pos1, each with its own flag,
 * boolItem1 and boolItem2. A hit swaps the dragged node for its worn version and switches the hint
 * pictures. Both drop handlers end in WinIfDressed, so the order of the steps does not matter.
 */
#include "levels/Level_214.h"

#include "idioms/Idioms.h"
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
    idiom::FollowUnder(Item, ParentItem);
}

void Level_214::EndDragItem() {
    if (boolItem) return;
    // The node returns to its home parent on a hit and on a miss alike, and before Miss, so that v
    // is applied under the home parent and not under the drag parent.
    idiom::GoHome(Item, ParentItem1);
    if (!idiom::Dropped(Item, Pos, kRadius)) {
        idiom::Miss(Item, v);
        return;
    }
    boolItem1 = true;
    idiom::Replace(Item, Item1);
    idiom::Hide(Hint1);
    idiom::Show(Hint2);
    WinIfDressed();
}

void Level_214::DragObj() {
    if (boolItem) return;
    idiom::FollowUnder(Obj, ParentItem);
}

void Level_214::EndDragObj() {
    if (boolItem) return;
    idiom::GoHome(Obj, ParentItem1);
    if (!idiom::Dropped(Obj, Pos1, kRadius)) {
        idiom::Miss(Obj, v1);
        return;
    }
    boolItem2 = true;
    idiom::Replace(Obj, Obj1);
    // When this is the second step, the change of pictures is followed at once by HideHint in
    // WinIfDressed.
    idiom::Show(Hint1);
    idiom::Hide(Hint2);
    WinIfDressed();
}

void Level_214::WinIfDressed() {
    // After the first hit only one flag is set and this returns; the second hit sets the other and
    // passes.
    if (!boolItem1 || !boolItem2) return;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
