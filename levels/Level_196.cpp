#include "levels/Level_196.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_196);

void Level_196::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("Paint3", Paint3);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.handler("DragPaint1", &Level_196::DragPaint1);
    r.handler("EndDragPaint1", &Level_196::EndDragPaint1);
    r.handler("DragPaint2", &Level_196::DragPaint2);
    r.handler("EndDragPaint2", &Level_196::EndDragPaint2);
    r.handler("DragPaint3", &Level_196::DragPaint3);
    r.handler("EndDragPaint3", &Level_196::EndDragPaint3);
}

void Level_196::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"Paint3", &Paint3},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2}});
}

void Level_196::Start() {
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
    v3 = idiom::DefaultPosition(Paint3);
}

void Level_196::DragPaint1() {
    if (_boolDrag1) return;
    script::FollowUnder(Paint1, ParentObj_2);
}

void Level_196::DragPaint2() {
    if (_boolDrag2) return;
    script::FollowUnder(Paint2, ParentObj_2);
}

void Level_196::EndDragPaint1() {
    if (_boolDrag1) return;
    Drop(Paint1);
}

void Level_196::EndDragPaint2() {
    if (_boolDrag2) return;
    Drop(Paint2);
}

// The third photo hangs right already: carried about, it goes back without a sound.
void Level_196::DragPaint3() {
    if (_boolDrag1) return;
    script::FollowUnder(Paint3, ParentObj_2);
}

void Level_196::EndDragPaint3() {
    if (_boolDrag1) return;
    script::GoHome(Paint3, ParentObj_1);
    idiom::SnapBack(Paint3, v3);
}

void Level_196::Drop(fw::Node* dragged) {
    const float d = script::Distance(Paint1, Paint2);
    script::GoHome(dragged, ParentObj_1);
    if (!script::Passes(script::Drop::Inside, d, script::kDropRadius)) {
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
