// Level_65: the piñata hangs high on its rope over the party. A slide across the rope (a
// node tagged "link") cuts it: the piñata drops and bursts into sweets. Taps on the piñata
// do nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_65 : public Level {
    FW_CLASS(Level_65)
public:
    fw::Ref<fw::Node> Cord1, Cord2;   // the piñata on its rope, the cut rope and the sweets
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
