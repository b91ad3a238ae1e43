/*
 * EndDrag alone decides the level, from how far left slide_ has carried objDrag. Start reads the
 * two resting places that failed or decoy drags return to. The tree tap and the objDragOther pair
 * never reach the win check.
 */
#include "levels/Level_237.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_237);

void Level_237::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("rect", rect);
    r.field("audioClip", audioClip);
    r.field("objDragOther", objDragOther);
    r.field("parentDragOther", parentDragOther);
    r.field("parentEndDragOther", parentEndDragOther);
    r.handler("Drag", &Level_237::Drag);
    r.handler("EndDrag", &Level_237::EndDrag);
    r.handler("TapCoconutTree", &Level_237::TapCoconutTree);
    r.handler("DragItem", &Level_237::DragItem);
    r.handler("EndDragItem", &Level_237::EndDragItem);
}

void Level_237::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"rect", &rect},
                       {"objDragOther", &objDragOther},
                       {"parentDragOther", &parentDragOther},
                       {"parentEndDragOther", &parentEndDragOther}});
}

void Level_237::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    posDefaultOther = idiom::DefaultPosition(objDragOther);
}

void Level_237::Drag() { slide_.Drag(objDrag); }

void Level_237::EndDrag() {
    slide_.End();
    // Left is negative, so a release at -470 wins and one at -450 slides back.
    if (objDrag && objDrag->localPosition.x <= kSeaX) {
        HideHint();
        // Locked before the win check, and the return below skips Miss, so the canoe stays where
        // it was released.
        idiom::LockRelay(objDrag);
        idiom::WinCheck();
        return;
    }
    idiom::Miss(objDrag, posDefault);
}

void Level_237::TapCoconutTree() {
    idiom::PlayClip(audioClip);
    idiom::Shake(rect, kTreeShake);
}

void Level_237::DragItem() { idiom::FollowUnder(objDragOther, parentDragOther, true); }

void Level_237::EndDragItem() {
    // The parent goes back before the position, since posDefaultOther is a local position.
    idiom::GoHome(objDragOther, parentEndDragOther);
    idiom::Miss(objDragOther, posDefaultOther);
}

}  // namespace game
