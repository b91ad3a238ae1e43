// Level_90: cut the rope. A slide that crosses a rope piece (a node tagged "link") cuts it:
// the piece goes, the rope falls apart and the level is solved. Touching the rope without
// sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_90 : public Level {
    FW_CLASS(Level_90)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the whole rope, the cut rope
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
