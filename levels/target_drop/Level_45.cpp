// Level_45: a campfire on the beach. The bucket fills when it is carried through the sea
// and, full, puts the fire out as soon as it reaches it; the shovel dropped in the sea only
// sinks. An empty bucket brought to the fire goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Sprite.h"

namespace game {

class Level_45 : public Level {
    FW_CLASS(Level_45)
public:
    fw::Ref<fw::Node> dragShovel, dragBucket, targetWin, bucketAfter;
    fw::Ref<fw::Node> pivotLeft, pivotRight, pivotBottom, pivotTop;  // the sea's corners
    fw::Ref<fw::Node> hint1, hint2, hint3;
    fw::Sprite waterBucket;          // the full bucket
    fw::ClipPtr audioClip;           // the splash of filling
    fw::Vec2 posDefault, posDefault1;  // shovel, bucket
    bool isWaterBucket = false;      // the bucket is full
    bool isWater = false;            // a full bucket was released once already
    bool isWin = false;

    // Reach of the fire for the full bucket, world units (judged during the drag).
    static constexpr float kWinRadius = 0.5f;
    // The sinking shovel shrinks away over this, seconds.
    static constexpr float kSinkSeconds = 0.5f;

    void Reflect(fw::Reflector& r) override {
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

    void Validate(fw::ValidationReport& report) const override {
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

    void Start() override {
        posDefault = idiom::DefaultPosition(dragShovel);
        posDefault1 = idiom::DefaultPosition(dragBucket);
        isWaterBucket = isWater = isWin = false;
    }

    void DragShovel() { idiom::FollowZ(dragShovel); }

    void EndDragShovel() {
        if (!InSea(dragShovel)) {
            idiom::Miss(dragShovel, posDefault);
            return;
        }
        fw::Node* shovel = dragShovel;
        fw::Tw::Scale(shovel, 0.f, kSinkSeconds)->OnComplete([shovel] { idiom::Hide(shovel); });
    }

    void DragBucket() {
        if (isWin) return;
        idiom::FollowZ(dragBucket);
        if (!isWaterBucket && InSea(dragBucket)) {
            isWaterBucket = true;
            idiom::SetPicture(dragBucket, waterBucket);
            idiom::Hide(hint1);
            if (hint3) {
                const fw::Vec3& at = dragBucket->localPosition;
                hint3->localPosition = {at.x, at.y, 0};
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

    void EndDragBucket() {
        if (isWin) return;
        if (!isWaterBucket) {
            idiom::Miss(dragBucket, posDefault1);
            return;
        }
        idiom::Show(hint2);
        idiom::Hide(hint3);
        idiom::SnapBack(dragBucket, posDefault1);
        if (isWater) idiom::PlayFail();
        isWater = true;
    }

private:
    bool InSea(const fw::Node* n) const {
        return idiom::InsidePivots(n, pivotLeft, pivotRight, pivotBottom, pivotTop);
    }
};

FW_REGISTER(Level_45);

}  // namespace game
