#include "levels/touch/ZoomSoundLevel.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"

namespace game {

void ZoomSoundLevel::Reflect(fw::Reflector& r) { Level::Reflect(r); }

void ZoomSoundLevel::Update() {
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void ZoomSoundLevel::OnUpdate() {
    Level::OnUpdate();
    auto* zoom = node()->GetComponent<PinchZoomBase>();
    if (!zoom) return;
    if (!zoom->_bool) {
        isPlaySound = false;
        audioSource = idiom::LevelAudio(this);
        return;
    }
    if (fw::Input::touchCount() != 2 || isPlaySound) return;
    isPlaySound = true;
    idiom::PlayLevelAudio(audioSource, true);
}

// The levels that are this rule under their own name (their templates set the fields).
// The shark circles the little pufferfish. Spread two fingers on the fish and it puffs up; at
// twice its size the ZoomOut on the level's node wins. While two fingers work the fish, its puff
// sound plays once at a time.
FW_LEVEL(Level_43, ZoomSoundLevel);
// The elephant is far too big for the little house. Pinch two fingers on it and it shrinks; at
// half its size the ZoomIn on the level's node wins. While two fingers work the elephant, its
// squeeze sound plays once at a time.
FW_LEVEL(Level_51, ZoomSoundLevel);

}  // namespace game
