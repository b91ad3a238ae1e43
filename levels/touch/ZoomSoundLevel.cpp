#include "levels/touch/ZoomSoundLevel.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"

namespace game {

void ZoomSoundLevel::Reflect(fw::Reflector& r) {
    TouchLevel::Reflect(r);
    r.field("audioClip", audioClip);
    r.field("twoFingers", twoFingers);
    r.field("follower", follower);
}

fw::FrameNeed ZoomSoundLevel::WantsFrame() const {
    return fw::FrameNeed::When(isAudio || PinchZoomBase::Pressed(node()->GetComponent<PinchZoomBase>()));
}

void ZoomSoundLevel::Update() {
    if (!idiom::Live(this)) return;
    auto* zoom = node()->GetComponent<PinchZoomBase>();
    if (!PinchZoomBase::Pressed(zoom)) {
        isAudio = false;
        return;
    }
    if (follower && zoom->parentObject) follower->localScale = zoom->parentObject->localScale;
    if (isAudio || (twoFingers && fw::Input::touchCount() != 2)) return;
    isAudio = true;
    if (audioClip)
        idiom::PlayClip(audioClip);
    else
        idiom::PlayLevelAudio(idiom::LevelAudio(this), true);
}

// The levels that are this rule under their own name (their templates set the fields).
// The shark circles the little pufferfish. Spread two fingers on the fish and it puffs up; at
// twice its size the ZoomOut on the level's node wins; its puff sounds once per two-finger press.
FW_LEVEL(Level_43, ZoomSoundLevel);
// The elephant is far too big for the little house. Pinch two fingers on it and it shrinks; at
// half its size the ZoomIn on the level's node wins; it squeaks once per two-finger press.
FW_LEVEL(Level_51, ZoomSoundLevel);
// The kitten is lost in a wildly overgrown bush: pinching the bush small (ZoomIn) trims it and
// shows the kitten; its shadow on the lawn shrinks along, and the shears snip once per press.
FW_LEVEL(Level_244, ZoomSoundLevel);
// The pumpkin is far too small for the show: spreading two fingers on it (ZoomOut) makes it grow,
// its shadow on the straw along with it; the teapot is a decoy.
FW_LEVEL(Level_272, ZoomSoundLevel);
// The balloon has been blown up far too big; pinching it small (ZoomIn, half size) lets the air
// out, with a hiss once per press.
FW_LEVEL(Level_275, ZoomSoundLevel);
// The ant is too small to read its note; spreading two fingers on it (ZoomOut, twice the size)
// magnifies it, with a swoosh once per press.
FW_LEVEL(Level_286, ZoomSoundLevel);
// The seed has to grow into a tree; spreading two fingers on the sprout (ZoomOut, twice the
// size) makes it grow, with a swoosh once per press.
FW_LEVEL(Level_292, ZoomSoundLevel);

}  // namespace game
