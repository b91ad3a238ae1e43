// Level_279: a tiny crab hides in a shell on the beach; spreading two fingers on the shell
// (the ZoomOut component on the level's node, which wins by itself at twice the size) brings
// it out, with a swoosh once per press (the zoom-sound rule). The bucket is a decoy: tipped
// over the sand castle it flattens the castle, and then goes back to its place; anywhere else
// it simply goes back.
#include "idioms/Idioms.h"
#include "levels/touch/ZoomSoundLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_279 : public ZoomSoundLevel {
    FW_CLASS(Level_279)
public:
    static constexpr float kDragAngle = 45;      // the bucket tilts while carried, degrees
    static constexpr float kTippedAngle = 135;   // tipped over the castle, degrees
    static constexpr float kTargetRadius = 0.75f;
    static constexpr float kBackSeconds = 0.75f; // the tipped bucket stays this long

    fw::Ref<fw::Node> objDrag;            // the bucket
    fw::Ref<fw::Node> target;             // where it tips over the castle
    fw::Ref<fw::Node> sandCastleBefore;   // the castle while it stands
    fw::Ref<fw::Node> sandCastleAfter;    // the flattened castle
    fw::ClipPtr audioClip1;               // the castle crumbles
    bool isBrokenSandCastle = false;
    fw::Vec2 posDefault;                  // objDrag's default position

    void Reflect(fw::Reflector& r) override {
        ZoomSoundLevel::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("sandCastleBefore", sandCastleBefore);
        r.field("sandCastleAfter", sandCastleAfter);
        r.field("audioClip1", audioClip1);
        r.handler("Drag", &Level_279::Drag);
        r.handler("EndDrag", &Level_279::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::NeedFor(report, idiom::BoundHandlers(this), "EndDrag",
                       {{"objDrag", &objDrag},
                        {"target", &target},
                        {"sandCastleBefore", &sandCastleBefore},
                        {"sandCastleAfter", &sandCastleAfter}});
    }

    void OnLevelAwake() override { posDefault = idiom::DefaultPosition(objDrag); }

    void Drag() { idiom::DragFollowLocalZ(objDrag, kDragAngle); }

    void EndDrag() {
        if (!isBrokenSandCastle && idiom::InDropRadius(objDrag, target, kTargetRadius)) {
            idiom::PlayClip(audioClip1);
            isBrokenSandCastle = true;
            idiom::Replace(sandCastleBefore, sandCastleAfter);
            objDrag->SetRotation(kTippedAngle);
            fw::Ref<fw::Node> bucket = objDrag;
            fw::Vec2 home = posDefault;
            idiom::After(this, kBackSeconds, [bucket, home] {
                if (!bucket) return;
                idiom::SnapBack(bucket, home);
                bucket->SetRotation(0);
            });
            return;
        }
        idiom::PlayFailSound();
        idiom::SnapBack(objDrag, posDefault);
        objDrag->SetRotation(0);
    }
};

FW_REGISTER(Level_279);

}  // namespace game
