// Level_51: the elephant is far too big for the little house. Pinch two fingers on it and it
// shrinks; at half its size the ZoomIn on the level's node wins. While two fingers work the
// elephant, its squeeze sound plays once at a time.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_51 : public Level {
    FW_CLASS(Level_51)
public:
    bool isPlaySound = false;              // the sound has started during this press
    fw::Ref<fw::AudioSource> audioSource;  // the level's own source

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
