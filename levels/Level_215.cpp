#include "levels/Level_215.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_215);

void Level_215::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.field("Obj", Obj);
    r.field("ParentItem2", ParentItem2);
    r.handler("DragPaint1", &Level_215::DragPaint1);
    r.handler("EndDragPaint1", &Level_215::EndDragPaint1);
    r.handler("DragPaint2", &Level_215::DragPaint2);
    r.handler("EndDragPaint2", &Level_215::EndDragPaint2);
    r.handler("DragObj", &Level_215::DragObj);
    r.handler("EndDragObj", &Level_215::EndDragObj);
}

void Level_215::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2},
                       {"Obj", &Obj},
                       {"ParentItem2", &ParentItem2}});
}

void Level_215::Start() {
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
    v3 = idiom::DefaultPosition(Obj);
    boolItem = false;
}

void Level_215::DragPaint1() {
    if (boolItem) return;
    script::FollowUnder(Paint1, ParentObj_2);
}

void Level_215::DragPaint2() {
    if (boolItem) return;
    script::FollowUnder(Paint2, ParentObj_2);
}

void Level_215::EndDragPaint1() {
    if (boolItem) return;
    Drop(Paint1, v1);
}

void Level_215::EndDragPaint2() {
    if (boolItem) return;
    Drop(Paint2, v2);
}

void Level_215::DragObj() {
    if (boolItem) return;
    script::FollowUnder(Obj, ParentObj_2);
}

// The decoy takes its place back first, then goes home under its own parent.
void Level_215::EndDragObj() {
    if (boolItem) return;
    idiom::SnapBack(Obj, v3);
    script::GoHome(Obj, ParentItem2);
    script::PlayFail();
}

void Level_215::Drop(fw::Node* dragged, fw::Vec2 home) {
    script::GoHome(dragged, ParentObj_1);
    if (!script::Dropped(Paint1, Paint2, kRadius)) {
        script::Miss(dragged, home);
        return;
    }
    idiom::SnapBack(Paint1, v2);
    idiom::SnapBack(Paint2, v1);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
