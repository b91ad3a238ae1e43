/*
 * Runs two independent drag-and-drop tasks that share one win condition. Each end-drag handler
 * either sends its object back to the position stored in Start, or sets its own done flag, swaps
 * the pictures and reports a step. The report leads to OnUpdate, which looks at both flags, so the
 * first success passes without a win and the second one wins.
 */
#include "levels/Level_224.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_224);

void Level_224::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("objDrag1After", objDrag1After);
    r.field("objDrag2After", objDrag2After);
    r.field("hint1", hint1);
    r.field("hint2", hint2);
    r.handler("DragItem1", &Level_224::DragItem1);
    r.handler("EndDragItem1", &Level_224::EndDragItem1);
    r.handler("DragItem2", &Level_224::DragItem2);
    r.handler("EndDragItem2", &Level_224::EndDragItem2);
}

void Level_224::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target1", &target1},
                       {"target2", &target2},
                       {"objDrag1After", &objDrag1After},
                       {"objDrag2After", &objDrag2After},
                       {"hint1", &hint1},
                       {"hint2", &hint2}});
}

void Level_224::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    done1 = done2 = false;
}

void Level_224::OnUpdate() {
    Level::OnUpdate();
    // After the first good drop one flag is still false and the report ends here; with both true
    // the hint goes and the win check runs.
    if (!done1 || !done2) return;
    HideHint();
    idiom::WinCheck();
}

void Level_224::DragItem1() { script::FollowZ(objDrag1); }

void Level_224::DragItem2() { script::FollowZ(objDrag2); }

void Level_224::EndDragItem1() {
    if (!script::Dropped(objDrag1, target1, kRadius)) {
        script::Miss(objDrag1, posDefault1);
        return;
    }
    // Set before script::Report, because OnUpdate reads the flag to decide whether this drop was
    // the last one.
    done1 = true;
    script::Replace(hint1, hint2);
    script::Replace(objDrag1, objDrag1After);
    script::Report(this);
}

void Level_224::EndDragItem2() {
    if (!script::Dropped(objDrag2, target2, kRadius)) {
        script::Miss(objDrag2, posDefault2);
        return;
    }
    done2 = true;
    // The reverse of the swap in EndDragItem1: with the second object placed, the hint for the
    // first takes over.
    script::Replace(hint2, hint1);
    script::Replace(objDrag2, objDrag2After);
    script::Report(this);
}

}  // namespace game
