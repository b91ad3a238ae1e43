/*
 * Lets Paint1 be dragged until it is released inside Paint2, then fixes it there and runs the win
 * check; _boolDrag1 marks that end state.
 */
#include "levels/Level_117.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_117);

void Level_117::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.handler("DragPaint1", &Level_117::DragPaint1);
    r.handler("EndDragPaint1", &Level_117::EndDragPaint1);
}

void Level_117::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1}, {"Paint2", &Paint2}});
}

void Level_117::Start() { v1 = idiom::DefaultPosition(Paint1); }

void Level_117::DragPaint1() {
    if (_boolDrag1) return;
    idiom::Follow(Paint1);
}

void Level_117::EndDragPaint1() {
    if (_boolDrag1) return;
    if (!idiom::Dropped(Paint1, Paint2, idiom::kDropRadius, idiom::Drop::Inside)) {
        idiom::Miss(Paint1, v1);
        return;
    }
    // Local positions are copied, so the two line up only if both nodes' parents share one
    // coordinate space.
    Paint1->localPosition = Paint2->localPosition;
    _boolDrag1 = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
