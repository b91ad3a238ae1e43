#include "levels/Level_219.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_219);

void Level_219::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.handler("DragPaint1", &Level_219::DragPaint1);
    r.handler("EndDragPaint1", &Level_219::EndDragPaint1);
    r.handler("DragPaint2", &Level_219::DragPaint2);
    r.handler("EndDragPaint2", &Level_219::EndDragPaint2);
}

void Level_219::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2}});
}

void Level_219::Start() {
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
    boolItem = false;
}

void Level_219::DragPaint1() {
    if (boolItem) return;
    script::FollowUnder(Paint1, ParentObj_2);
}

void Level_219::DragPaint2() {
    if (boolItem) return;
    script::FollowUnder(Paint2, ParentObj_2);
}

void Level_219::EndDragPaint1() {
    if (boolItem) return;
    Drop(Paint1, v1);
}

void Level_219::EndDragPaint2() {
    if (boolItem) return;
    Drop(Paint2, v2);
}

void Level_219::Drop(fw::Node* dragged, fw::Vec2 home) {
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
