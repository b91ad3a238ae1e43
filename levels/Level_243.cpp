/*
 * A drag with one target: Start records where objDrag rests, Drag moves it and hands its position
 * to childObjDrag, and EndDrag either succeeds at the target or sends it back to the recorded
 * place. EndDrag runs no win check itself; that sits in OnUpdate.
 */
#include "levels/Level_243.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_243);

void Level_243::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("childObjDrag", childObjDrag);
    r.field("offset", offset);
    r.handler("Drag", &Level_243::Drag);
    r.handler("EndDrag", &Level_243::EndDrag);
}

void Level_243::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"childObjDrag", &childObjDrag}});
}

void Level_243::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_243::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void Level_243::Drag() {
    idiom::FollowZ(objDrag);
    idiom::Carry(childObjDrag, objDrag);
}

void Level_243::EndDrag() {
    if (idiom::Dropped(objDrag, target, offset)) {
        idiom::TargetSuccess(this, {objDrag});
        return;
    }
    idiom::Miss(objDrag, posDefault);
    // The child moves only through Carry, so without this call it would stay where the last Drag
    // left it.
    idiom::Carry(childObjDrag, objDrag);
}

}  // namespace game
