/*
 * Drag moves the sail through slide_ and then clamps it; EndDrag chooses between win and return
 * from the height reached. Both use posDefault, so Start has to run first.
 */
#include "levels/Level_230.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_230);

void Level_230::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.handler("Drag", &Level_230::Drag);
    r.handler("EndDrag", &Level_230::EndDrag);
}

void Level_230::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
}

void Level_230::Start() {
    if (objDrag) posDefault = objDrag->Position().xy();
}

void Level_230::Drag() {
    if (!objDrag) return;
    slide_.Drag(objDrag);
    fw::Vec3 w = objDrag->Position();
    // The floor is compared in world space, like posDefault, while the top below is a local y: 300
    // becomes 260.
    if (w.y < posDefault.y) {
        w.y = posDefault.y;
        objDrag->SetPosition(w);
    }
    if (objDrag->localPosition.y >= kTopY)
        objDrag->localPosition = {objDrag->localPosition.x, kTopY, 0};
}

void Level_230::EndDrag() {
    slide_.End();
    // A release at 140 wins and one at 139 fails; an unset node also counts as a fail.
    if (objDrag && objDrag->localPosition.y >= kWinY) {
        HideHint();
        idiom::LockRelay(objDrag);
        idiom::WinCheck();
        return;
    }
    idiom::PlayFail();
    if (objDrag) objDrag->SetPosition({posDefault.x, posDefault.y, 0});
}

}  // namespace game
