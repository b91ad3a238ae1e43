// RopeCutLevel: cut the rope. A slide that crosses a rope piece (a node tagged "link") cuts
// it: the piece goes, the whole rope `Cord` gives way to the cut rope `Cord1` and the level
// is solved. Touching the rope without sliding does nothing. The levels of this rule differ
// in their templates alone and are thin subclasses that give the class name.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class RopeCutLevel : public Level {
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
