// Level_45: a campfire on the beach. The bucket fills when it is carried through the sea
// and, full, puts the fire out as soon as it reaches it; the shovel dropped in the sea only
// sinks. An empty bucket brought to the fire goes back.
#pragma once
#include "core/Level.h"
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

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragShovel();
    void EndDragShovel();
    void DragBucket();
    void EndDragBucket();

private:
    bool InSea(const fw::Node* n) const;
};

}  // namespace game
