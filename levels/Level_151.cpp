/*
 * Measures the dragged object against the place the target had at Start, and moves the target by
 * tween while the object is near. The drag and the drop share one distance test, so a target that
 * leans in always belongs to a drop that would win there.
 */
#include "levels/Level_151.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Level_151);

void Level_151::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offset", offset);
    r.field("rotationZ", rotationZ);
    r.field("isPosVZero", isPosVZero);
    r.handler("DragItem", &Level_151::DragItem);
    r.handler("EndDragItemWithTarget", &Level_151::EndDragItemWithTarget);
}

void Level_151::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target}});
}

void Level_151::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    targetDefault = idiom::DefaultPosition(target);
    // Kept in world units and never refreshed: the target itself moves, and measuring to its
    // current place would shift the reach during the drag.
    if (target) tempTarget = target->Position();
}

void Level_151::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

float Level_151::DistanceToTarget() const {
    // With no object the distance is huge, so it counts as out of reach.
    return objDrag ? fw::Distance2D(objDrag->Position(), tempTarget) : 1e9f;
}

void Level_151::DragItem() {
    HideHint();
    idiom::FollowZ(objDrag, rotationZ);
    if (DistanceToTarget() <= offset && target)
        fw::Tw::LocalMove(target, {posDefault.x, posDefault.y, 0}, kMeetSeconds);
}

void Level_151::EndDragItemWithTarget() {
    if (DistanceToTarget() <= offset) {
        idiom::TargetSuccess(this, {objDrag});
        return;
    }
    // Sent back on any miss, even if it never leaned in.
    if (target) fw::Tw::LocalMove(target, {targetDefault.x, targetDefault.y, 0}, kMeetSeconds);
    idiom::Miss(objDrag, posDefault);
}

}  // namespace game
