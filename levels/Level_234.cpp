/*
 * Drag moves objDrag and tests it against the pivots on each call, so the win needs no release.
 * isWin, cleared in Start, then turns off Drag and EndDrag; the objDrag1 pair ignores it.
 */
#include "levels/Level_234.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_234);

void Level_234::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("rightPivot", rightPivot);
    r.field("topPivot", topPivot);
    r.field("leftPivot", leftPivot);
    r.field("bottomPivot", bottomPivot);
    r.field("objDrag1", objDrag1);
    r.handler("Drag", &Level_234::Drag);
    r.handler("EndDrag", &Level_234::EndDrag);
    r.handler("DragItem", &Level_234::DragItem);
    r.handler("EndDragItem", &Level_234::EndDragItem);
}

void Level_234::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"rightPivot", &rightPivot},
                       {"topPivot", &topPivot},
                       {"leftPivot", &leftPivot},
                       {"bottomPivot", &bottomPivot},
                       {"objDrag1", &objDrag1}});
}

void Level_234::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    posDefault1 = idiom::DefaultPosition(objDrag1);
    isWin = false;
}

void Level_234::Drag() {
    if (isWin) return;
    HideHint();
    idiom::Follow(objDrag);
    // kMargin moves the line inward by 25: with the right pivot at x 200, the right side counts
    // from about 175.
    if (!idiom::PastPivots(objDrag, leftPivot, rightPivot, bottomPivot, topPivot, kMargin))
        return;
    // Set before the win check so that later drag calls of the same press cannot win twice and the
    // release does not send objDrag home.
    isWin = true;
    idiom::WinCheck();
}

void Level_234::EndDrag() {
    if (isWin) return;
    idiom::Miss(objDrag, posDefault);
}

void Level_234::DragItem() { idiom::FollowZ(objDrag1); }

void Level_234::EndDragItem() { idiom::Miss(objDrag1, posDefault1); }

}  // namespace game
