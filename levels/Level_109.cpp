/*
 * Keeps two decoys draggable but never accepted: each release goes to idiom::Miss with the
 * position stored in Start. OnUpdate runs the base handling, then locks or unlocks both drags to
 * match the pinch state of the ZoomOut on the level's node.
 */
#include "levels/Level_109.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_109);

void Level_109::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("objDrag1", objDrag1);
    r.handler("DragItem", &Level_109::DragItem);
    r.handler("EndDrag", &Level_109::EndDrag);
    r.handler("DragItem1", &Level_109::DragItem1);
    r.handler("EndDrag1", &Level_109::EndDrag1);
}

void Level_109::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"objDrag1", &objDrag1}});
}

void Level_109::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    posDefault1 = idiom::DefaultPosition(objDrag1);
}

void Level_109::OnUpdate() {
    Level::OnUpdate();
    auto* zoom = node()->GetComponent<ZoomOut>();
    // Without a ZoomOut this is false, so both decoys are unlocked.
    bool pinching = zoom && zoom->_bool;
    for (fw::Node* n : {objDrag.get(), objDrag1.get()}) {
        // Setting it both ways lets a report after the pinch undo the lock made during it.
        if (pinching)
            idiom::LockRelay(n);
        else
            idiom::UnlockRelay(n);
    }
}

void Level_109::DragItem() {
    HideHint();
    idiom::FollowZ(objDrag);
}

void Level_109::EndDrag() { idiom::Miss(objDrag, posDefault); }

void Level_109::DragItem1() {
    HideHint();
    idiom::FollowZ(objDrag1);
}

void Level_109::EndDrag1() { idiom::Miss(objDrag1, posDefault1); }

}  // namespace game
