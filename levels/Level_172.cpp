/*
 * A sliding-bolt level: Drag passes each event through slide_, and EndDrag tests the release
 * against target, then locks the node or misses back to posDefault.
 */
#include "levels/Level_172.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_172);

void Level_172::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.field("audioClip", audioClip);
    r.handler("Drag", &Level_172::Drag);
    r.handler("EndDrag", &Level_172::EndDrag);
}

void Level_172::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
}

void Level_172::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_172::Drag() {
    if (IsHintShown()) HideHint();
    // Read before slide_ gets this event, so the clip belongs to the grab.
    if (!slide_.isClick) idiom::PlayClip(audioClip);
    slide_.Drag(objDrag);
}

void Level_172::EndDrag() {
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    // A hit may be up to offsetWin off, hence the exact placement. Copying local positions assumes
    // both nodes share a parent frame.
    objDrag->localPosition = target->localPosition;
    idiom::LockRelay(objDrag);
    idiom::WinCheck();
}

}  // namespace game
