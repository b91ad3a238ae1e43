/*
 * Handles the solving step in OnUpdate and serves two decoys with one pair of handlers. A decoy is
 * carried under parentAfter and, on release, returned to parentBefore and to the place homes_
 * holds for it.
 */
#include "levels/Level_225.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_225);

void Level_225::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objB", objB);
    r.field("objA", objA);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("parentBefore", parentBefore);
    r.field("parentAfter", parentAfter);
    r.handler("DragItem", &Level_225::DragItem);
    r.handler("EndDrag", &Level_225::EndDrag);
}

void Level_225::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objB", &objB},
                       {"objA", &objA},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"parentBefore", &parentBefore},
                       {"parentAfter", &parentAfter}});
}

void Level_225::Start() { homes_.Add({objDrag1, objDrag2}); }

void Level_225::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(objB, objA);
    // Both decoys are locked before the win check, so neither can still be dragged once the level
    // is solved.
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_225::DragItem(fw::Node* node) { idiom::FollowUnder(node, parentAfter, true); }

void Level_225::EndDrag(fw::Node* node) {
    // The parent is restored first, so that the home position is applied under parentBefore and
    // not under the drag parent.
    idiom::GoHome(node, parentBefore);
    homes_.Miss(node);
}

}  // namespace game
