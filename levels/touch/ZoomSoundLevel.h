// ZoomSoundLevel: levels won by the zoom component (ZoomIn or ZoomOut) on the level's node;
// while two fingers work the picture, the level's own sound plays once per press.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class ZoomSoundLevel : public Level {
public:
    bool isPlaySound = false;              // the sound has started during this press
    fw::Ref<fw::AudioSource> audioSource;  // the level's own source

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
