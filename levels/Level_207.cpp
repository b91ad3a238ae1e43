/*
 * Lets either of two dragged nodes solve the level. A release within offset of target locks both
 * and reports the step; a miss goes to homes_, which Start fills with the pair. The win check sits
 * in OnUpdate, not in the drop handler.
 */
#include "levels/Level_207.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_207);

void Level_207::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target", target);
    r.field("offset", offset);
    r.handler("DragItem", &Level_207::DragItem);
    r.handler("EndDrag", &Level_207::EndDrag);
}

void Level_207::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target", &target}});
}

void Level_207::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    homes_.Add({objDrag1, objDrag2});
}

void Level_207::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void Level_207::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_207::EndDrag(fw::Node* node) {
    if (!idiom::Dropped(node, target, offset)) {
        homes_.Miss(node);
        return;
    }
    // Both are locked, not just the dropped one, so the other cannot be given as well.
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    idiom::Report(this);
    fw::Ref<fw::Node> given = node;
    // The node is captured as a Ref and tested, because it may be gone when the second is over.
    idiom::After(this, kRestDelaySeconds, [given] {
        if (!given) return;
        given->localPosition = kRestPosition;
        given->localEuler = {0, 0, kRestAngle};
    });
}

}  // namespace game
