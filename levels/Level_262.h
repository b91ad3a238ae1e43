// Level_262: the grapes hang on their stalk far above the fox. A slide across the stalk (a
// node tagged "link") cuts it and the bunch drops into the fox's paws. Touching the stalk
// without sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_262 : public Level {
    FW_CLASS(Level_262)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the grapes on their stalk, the cut stalk and the grapes below
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
