/*
 * A slide-off level: Drag moves objDrag through slide_, set up here without a minimum, and EndDrag
 * locks the node or misses back to posDefault.
 */
#include "levels/Level_174.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_174);

void Level_174::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.handler("Drag", &Level_174::Drag);
    r.handler("EndDrag", &Level_174::EndDrag);
}

void Level_174::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
}

void Level_174::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_174::Drag() {
    if (IsHintShown()) HideHint();
    slide_.Drag(objDrag);
}

void Level_174::EndDrag() {
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    // The lid is not moved onto target: a release within offsetWin, 0.5 by default, is good
    // enough.
    idiom::LockRelay(objDrag);
    idiom::WinCheck();
}

}  // namespace game
