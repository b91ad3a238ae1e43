/*
 * Slides a door along one axis and checks on release whether it reached the target. The slide_
 * object carries the drag from Drag to EndDrag, which wins or sends the door home.
 */
#include "levels/Level_121.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_121);

void Level_121::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("before", before);
    r.field("offsetWin", offsetWin);
    r.handler("Drag", &Level_121::Drag);
    r.handler("EndDrag", &Level_121::EndDrag);
}

void Level_121::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}, {"before", &before}});
}

void Level_121::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_121::Drag() {
    if (IsHintShown()) HideHint();
    slide_.Drag(objDrag);
}

void Level_121::EndDrag() {
    // Ends the slide on a miss as well as on a hit, before the drop is judged.
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    idiom::Hide(before);
    idiom::LockRelay(objDrag);
    idiom::WinCheck();
}

}  // namespace game
