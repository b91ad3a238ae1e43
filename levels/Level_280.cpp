/*
 * Swipe opens the curtain by swapping two nodes and reports the step, and OnUpdate raises isWin
 * and runs the win. The same flag stops all three handlers, so after the win the decoy can be
 * neither carried nor sent back.
 */
#include "levels/Level_280.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_280);

void Level_280::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("curtain", curtain);
    r.field("curtainAfter", curtainAfter);
    r.field("objDrag", objDrag);
    r.handler("Swipe", &Level_280::Swipe);
    r.handler("Drag", &Level_280::Drag);
    r.handler("EndDrag", &Level_280::EndDrag);
}

void Level_280::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"curtain", &curtain},
                       {"curtainAfter", &curtainAfter},
                       {"objDrag", &objDrag}});
}

void Level_280::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    isWin = false;
}

void Level_280::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void Level_280::Swipe() {
    if (isWin) return;
    HideHint();
    idiom::Replace(curtain, curtainAfter);
    idiom::Report(this);
}

void Level_280::Drag() {
    if (isWin) return;
    idiom::FollowZ(objDrag);
}

void Level_280::EndDrag() {
    if (isWin) return;
    // No target is tested, so a release before the win returns objDrag to the position from Start.
    idiom::Miss(objDrag, posDefault);
}

}  // namespace game
