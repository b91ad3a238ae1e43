/*
 * Lets one piece slide along a single axis and judges at release whether it reached the target.
 * Start stores the place a missed drop returns to, and both drag handlers work on the same slide_.
 */
#include "levels/Level_128.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_128);

void Level_128::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.handler("Drag", &Level_128::Drag);
    r.handler("EndDrag", &Level_128::EndDrag);
}

void Level_128::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
}

void Level_128::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_128::Drag() {
    if (IsHintShown()) HideHint();
    slide_.Drag(objDrag);
}

void Level_128::EndDrag() {
    // Ended before the drop is judged, so the early return for a miss cannot skip it.
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    idiom::WinCheck();
    idiom::LockRelay(objDrag);
}

}  // namespace game
