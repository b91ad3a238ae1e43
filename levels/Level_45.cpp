/*
 * Runs the beach puzzle from four drag handlers and three flags. InSea decides for both items: it
 * sinks a released shovel, and it fills the bucket during the drag. isWaterBucket then opens the
 * test against targetWin, whose success sets isWin and stops the bucket's handlers. The positions
 * stored in Start bring a missed item home.
 */
#include "levels/Level_45.h"

#include "idioms/Idioms.h"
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
    return idiom::InsidePivots(n, pivotLeft, pivotRight, pivotBottom, pivotTop);
}

void Level_45::DragShovel() { idiom::FollowZ(dragShovel); }

void Level_45::EndDragShovel() {
    if (!InSea(dragShovel)) {
        idiom::Miss(dragShovel, posDefault);
        return;
    }
    fw::Node* shovel = dragShovel;
    // The shovel is hidden only when the shrink has finished; hiding it at once would cut the
    // animation off.
    fw::Tw::Scale(shovel, 0.f, kSinkSeconds)->OnComplete([shovel] { idiom::Hide(shovel); });
}

void Level_45::DragBucket() {
    if (isWin) return;
    idiom::FollowZ(dragBucket);
    // The test on isWaterBucket makes the filling happen once, however long the bucket stays in
    // the sea. There is no return after it, so the same call can go on to the fire test.
    if (!isWaterBucket && InSea(dragBucket)) {
        isWaterBucket = true;
        idiom::SetPicture(dragBucket, waterBucket);
        idiom::Hide(hint1);
        if (hint3) {
            // Copies the bucket's local position, so the hint lines up with the bucket when the
            // two share a parent.
            hint3->localPosition = {dragBucket->localPosition.x, dragBucket->localPosition.y, 0};
            idiom::Show(hint3);
        }
        idiom::PlayClip(audioClip);
    }
    if (isWaterBucket && idiom::Dropped(dragBucket, targetWin, kWinRadius)) {
        HideHint();
        isWin = true;
        idiom::Hide(dragBucket);
        idiom::Show(bucketAfter);
        idiom::WinCheck();
    }
}

void Level_45::EndDragBucket() {
    if (isWin) return;
    if (!isWaterBucket) {
        idiom::Miss(dragBucket, posDefault1);
        return;
    }
    idiom::Show(hint2);
    idiom::Hide(hint3);
    idiom::SnapBack(dragBucket, posDefault1);
    // isWater is still false on the first release of a full bucket, so that one plays no fail
    // sound; from the second on it does. The bucket stays full through all of them.
    if (isWater) idiom::PlayFail();
    isWater = true;
}

}  // namespace game
