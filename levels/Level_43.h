// Level_43: the shark circles the little pufferfish. Spread two fingers on the fish and it
// puffs up; at twice its size the ZoomOut on the level's node wins. While two fingers work
// the fish, its puff sound plays once at a time.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_43 : public Level {
    FW_CLASS(Level_43)
public:
    bool isPlaySound = false;              // the sound has started during this press
    fw::Ref<fw::AudioSource> audioSource;  // the level's own source

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
