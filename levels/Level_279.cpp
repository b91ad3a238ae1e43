/*
 * Two independent paths share the level: pinching, where Update only plays the press sound and
 * OnUpdate runs the win, and dragging the bucket, which cannot win. EndDrag breaks the castle at
 * most once, guarded by isBrokenSandCastle, and on that one drop delays the bucket's return; any
 * other release sends it back at once with the fail sound.
 */
#include "levels/Level_279.h"

#include "idioms/Idioms.h"
#include "behaviours/Zoom.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_279);

namespace {
constexpr float kDragAngle = 45;      // the bucket tilts while carried, degrees
constexpr float kTippedAngle = 135;   // tipped over the castle, degrees
constexpr float kTargetRadius = 0.75f;
constexpr float kBackSeconds = 0.75f; // the tipped bucket stays this long
}  // namespace

void Level_279::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("sandCastleBefore", sandCastleBefore);
    r.field("sandCastleAfter", sandCastleAfter);
    r.field("audioClip", audioClip);
    r.field("audioClip1", audioClip1);
    r.handler("Drag", &Level_279::Drag);
    r.handler("EndDrag", &Level_279::EndDrag);
}

void Level_279::Validate(fw::ValidationReport& report) const {
    idiom::NeedFor(report, idiom::BoundHandlers(this), "EndDrag",
                   {{"objDrag", &objDrag},
                    {"target", &target},
                    {"sandCastleBefore", &sandCastleBefore},
                    {"sandCastleAfter", &sandCastleAfter}});
}

void Level_279::Start() {
    Level::Start();
    posDefault = idiom::DefaultPosition(objDrag);
}

void Level_279::Update() {
    if (!idiom::Live(this)) return;
    idiom::PressSound(PinchZoomBase::Pressed(node()->GetComponent<ZoomOut>()), isAudio, audioClip);
}

void Level_279::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

void Level_279::Drag() { idiom::DragFollowLocalZ(objDrag, kDragAngle); }

void Level_279::EndDrag() {
    // With the castle already flattened, even a drop on target counts as an ordinary miss.
    if (!isBrokenSandCastle && idiom::InDropRadius(objDrag, target, kTargetRadius)) {
        idiom::PlayClip(audioClip1);
        isBrokenSandCastle = true;
        idiom::Replace(sandCastleBefore, sandCastleAfter);
        // Turns the bucket from the 45 degrees of the carry to 135.
        objDrag->SetRotation(kTippedAngle);
        fw::Ref<fw::Node> bucket = objDrag;
        fw::Vec2 home = posDefault;
        // The callback holds copies of the node reference and home position, so it does not read
        // this level's members 0.75 seconds later; the null test covers a bucket that is gone by
        // then.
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

}  // namespace game
