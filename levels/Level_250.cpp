/*
 * Step reports lead to the win check, and the handlers serve things that don't solve the level.
 * DragItem and EndDrag get the node as an argument, so homes_, filled in Start, has to tell where
 * each decoy belongs. TapCurtain flips between two nodes by isCurtainClose.
 */
#include "levels/Level_250.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_250);

void Level_250::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("curtainOpen", curtainOpen);
    r.field("curtainClose", curtainClose);
    r.field("audioClip", audioClip);
    // This value has to match the picture shown at first. If it is false while curtainClose is
    // already in view, the first tap changes nothing on screen.
    r.field("isCurtainClose", isCurtainClose);
    r.handler("DragItem", &Level_250::DragItem);
    r.handler("EndDrag", &Level_250::EndDrag);
    r.handler("TapCurtain", &Level_250::TapCurtain);
}

void Level_250::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"curtainOpen", &curtainOpen},
                       {"curtainClose", &curtainClose}});
}

void Level_250::Start() { homes_.Add({objDrag1, objDrag2}); }

void Level_250::OnUpdate() {
    Level::OnUpdate();
    // Tested after the base call, so a level that is no longer live by then gets no win check.
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_250::DragItem(fw::Node* node) { idiom::LiftFollowAt(node, kDragZ); }

void Level_250::EndDrag(fw::Node* node) { idiom::LiftMiss(node, homes_); }

void Level_250::TapCurtain() {
    idiom::PlayClip(audioClip);
    // The two pictures are one curtain: showing one of them puts the other away.
    if (isCurtainClose) idiom::Replace(curtainClose, curtainOpen);
    else idiom::Replace(curtainOpen, curtainClose);
    isCurtainClose = !isCurtainClose;
}

}  // namespace game
