#include "levels/Level_64.h"

#include "behaviours/Triggers.h"
#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_64);

void Level_64::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.handler("DragPaint1", &Level_64::DragPaint1);
    r.handler("EndDragPaint1", &Level_64::EndDragPaint1);
    r.handler("DragPaint2", &Level_64::DragPaint2);
    r.handler("EndDragPaint2", &Level_64::EndDragPaint2);
}

void Level_64::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2}});
}

void Level_64::Start() {
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
}

void Level_64::DragPaint1() {
    if (_boolDrag1) return;
    script::FollowUnder(Paint1, ParentObj_2);
}

void Level_64::DragPaint2() {
    if (_boolDrag2) return;
    script::FollowUnder(Paint2, ParentObj_2);
}

void Level_64::EndDragPaint1() {
    if (_boolDrag1) return;
    Drop(Paint1);
}

void Level_64::EndDragPaint2() {
    if (_boolDrag2) return;
    Drop(Paint2);
}

void Level_64::Drop(fw::Node* dragged) {
    const bool touching = Trigger_Paint::_boolPaint;
    script::GoHome(dragged, ParentObj_1);
    if (!touching) {
        idiom::SnapBack(Paint1, v1);
        idiom::SnapBack(Paint2, v2);
        script::PlayFail();
        return;
    }
    idiom::SnapBack(Paint1, v2);
    idiom::SnapBack(Paint2, v1);
    _boolDrag1 = _boolDrag2 = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
