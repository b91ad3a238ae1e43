/*
 * Runs two drags against a sea area bounded by four pivots. The bucket does its work while it is
 * being dragged: it fills inside the sea, then wins on reaching the fire, so releasing it only
 * sends it home. The shovel is judged on release. Start records both home positions, which the
 * release handlers rely on.
 */
#include "levels/Level_45.h"

#include "levels/LevelScript.h"
#include "levels/TargetIdioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_45);

void Level_45::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("dragShovel", dragShovel);
    r.field("dragBucket", dragBucket);
    r.field("targetWin", targetWin);
    r.field("bucketAfter", bucketAfter);
    r.field("pivotLeft", pivotLeft);
    r.field("pivotRight", pivotRight);
    r.field("pivotBottom", pivotBottom);
    r.field("pivotTop", pivotTop);
    r.field("hint1", hint1);
    r.field("hint2", hint2);
    r.field("hint3", hint3);
    r.field("waterBucket", waterBucket);
    r.field("audioClip", audioClip);
    r.handler("DragShovel", &Level_45::DragShovel);
    r.handler("EndDragShovel", &Level_45::EndDragShovel);
    r.handler("DragBucket", &Level_45::DragBucket);
    r.handler("EndDragBucket", &Level_45::EndDragBucket);
}

void Level_45::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"dragShovel", &dragShovel},
                       {"dragBucket", &dragBucket},
                       {"targetWin", &targetWin},
                       {"bucketAfter", &bucketAfter},
                       {"pivotLeft", &pivotLeft},
                       {"pivotRight", &pivotRight},
                       {"pivotBottom", &pivotBottom},
                       {"pivotTop", &pivotTop},
                       {"hint1", &hint1},
                       {"hint2", &hint2},
                       {"hint3", &hint3}});
}

void Level_45::Start() {
    posDefault = idiom::DefaultPosition(dragShovel);
    posDefault1 = idiom::DefaultPosition(dragBucket);
    isWaterBucket = isWater = isWin = false;
}

bool Level_45::InSea(const fw::Node* n) const {
    return script::InsidePivots(n, pivotLeft, pivotRight, pivotBottom, pivotTop);
}

void Level_45::DragShovel() { script::FollowZ(dragShovel); }

// Outside the sea the shovel goes back to its start; inside, it shrinks to nothing and is hidden
// when the tween completes.
void Level_45::EndDragShovel() {
    if (!InSea(dragShovel)) {
        script::Miss(dragShovel, posDefault);
        return;
    }
    fw::Node* shovel = dragShovel;
    fw::Tw::Scale(shovel, 0.f, kSinkSeconds)->OnComplete([shovel] { script::Hide(shovel); });
}

void Level_45::DragBucket() {
    if (isWin) return;
    script::FollowZ(dragBucket);
    // Filling happens once: no drag clears isWaterBucket, so the bucket stays full after leaving
    // the sea.
    if (!isWaterBucket && InSea(dragBucket)) {
        isWaterBucket = true;
        script::SetPicture(dragBucket, waterBucket);
        script::Hide(hint1);
        if (hint3) {
            // Local coordinates are copied, which puts the hint on the bucket only when both share
            // a parent space.
            hint3->localPosition = {dragBucket->localPosition.x, dragBucket->localPosition.y, 0};
            script::Show(hint3);
        }
        script::PlayClip(audioClip);
    }
    // Tested after the fill step, so a bucket filled by this very drag event can already win.
    if (isWaterBucket && script::Dropped(dragBucket, targetWin, kWinRadius)) {
        HideHint();
        isWin = true;
        script::Hide(dragBucket);
        script::Show(bucketAfter);
        idiom::WinCheck();
    }
}

void Level_45::EndDragBucket() {
    if (isWin) return;
    if (!isWaterBucket) {
        script::Miss(dragBucket, posDefault1);
        return;
    }
    script::Show(hint2);
    script::Hide(hint3);
    idiom::SnapBack(dragBucket, posDefault1);
    // isWater is raised after this test, so the first release of a full bucket away from the fire
    // skips the fail and later ones play it.
    if (isWater) script::PlayFail();
    isWater = true;
}

}  // namespace game
