/*
 * Adds a third, non-winning picture to the inherited swap. Each override runs the base version
 * first and then handles Paint3, whose drag obeys the base's _boolDrag1 without ever changing it.
 */
#include "levels/Level_196.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_196);

void Level_196::Reflect(fw::Reflector& r) {
    PaintingSwapLevel::Reflect(r);
    r.field("Paint3", Paint3);
    r.handler("DragPaint3", &Level_196::DragPaint3);
    r.handler("EndDragPaint3", &Level_196::EndDragPaint3);
}

void Level_196::Validate(fw::ValidationReport& report) const {
    PaintingSwapLevel::Validate(report);
    idiom::Need(report, {{"Paint3", &Paint3}});
}

void Level_196::Start() {
    PaintingSwapLevel::Start();
    v3 = idiom::DefaultPosition(Paint3);
}

// The third photo hangs right already: carried about, it goes back without a sound.
void Level_196::DragPaint3() {
    if (_boolDrag1) return;
    idiom::FollowUnder(Paint3, ParentObj_2);
}

void Level_196::EndDragPaint3() {
    if (_boolDrag1) return;
    // Paint3 was moved under ParentObj_2 for the drag, so it must return to ParentObj_1 before v3
    // is applied.
    idiom::GoHome(Paint3, ParentObj_1);
    idiom::SnapBack(Paint3, v3);
}

}  // namespace game
