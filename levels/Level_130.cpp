/*
 * Handles three items that can be dragged, of which objBall alone can solve the level. Its release
 * is judged by the distance from the place stored in Start. The other two share DragItem and
 * EndDrag, and their way back is left to homes_.
 */
#include "levels/Level_130.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_130);

void Level_130::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBall", objBall);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("DragBall", &Level_130::DragBall);
    r.handler("EndDragBall", &Level_130::EndDragBall);
    r.handler("DragItem", &Level_130::DragItem);
    r.handler("EndDrag", &Level_130::EndDrag);
}

void Level_130::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objBall", &objBall},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2}});
}

void Level_130::Start() {
    posDefault = idiom::DefaultPosition(objBall);
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    // EndDrag passes homes_ nothing but the node, so the decoys have to be registered here before
    // the first release.
    homes_.Add({objDrag1, objDrag2});
}

void Level_130::DragBall() {
    if (IsHintShown()) HideHint();
    idiom::FollowZ(objBall);
}

void Level_130::EndDragBall() {
    // The test is the reverse of a drop on a target, since being far away wins. At exactly 100
    // units the ball is sent back; at 101 the level is won.
    if (!idiom::Passes(idiom::Drop::Beyond, idiom::LocalDistance(objBall, posDefault),
                        kAwayDistance)) {
        idiom::Miss(objBall, posDefault);
        return;
    }
    idiom::WinCheck();
    idiom::LockRelay(objBall);
}

void Level_130::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_130::EndDrag(fw::Node* node) { homes_.Miss(node); }

}  // namespace game
