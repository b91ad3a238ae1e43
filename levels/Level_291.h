// Level_291: the countdown is over, but the rocket is still roped to its pad. A slide across
// the rope (a node tagged "link") cuts it, and the slide detector is switched off after.
// Touching the rope without sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_291 : public Level {
    FW_CLASS(Level_291)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the rope tying the rocket, its cut ends
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
