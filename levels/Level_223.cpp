/*
 * Acts on the solving step in OnUpdate, by swapping the pair and checking for the win. The decoy
 * objDrag has no target, so a release simply sends it back to posDefault.
 */
#include "levels/Level_223.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_223);

void Level_223::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("appleBefore", appleBefore);
    r.field("appleAfter", appleAfter);
    r.field("objDrag", objDrag);
    r.field("posDefault", posDefault);
    r.handler("Drag", &Level_223::Drag);
    r.handler("EndDrag", &Level_223::EndDrag);
}

void Level_223::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"appleBefore", &appleBefore},
                       {"appleAfter", &appleAfter},
                       {"objDrag", &objDrag}});
}

// Replaces a reflected value of posDefault with the place objDrag has at the start.
void Level_223::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_223::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(appleBefore, appleAfter);
    // Tested only after the base and the swap have run; a level that is no longer live gets no win
    // check.
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_223::Drag() { idiom::FollowZ(objDrag); }

void Level_223::EndDrag() { idiom::Miss(objDrag, posDefault); }

}  // namespace game
