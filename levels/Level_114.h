// Level_114: the cheese hangs on a string high above the hungry mouse. A slide across the
// string (a node tagged "link") cuts it and the cheese drops. Touching the string without
// sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_114 : public Level {
    FW_CLASS(Level_114)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the cheese on its string, the cut string and the cheese below
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
