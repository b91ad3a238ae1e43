// Level_263: the birthday present is tied up tight with string. A slide across the string
// (a node tagged "link") cuts it and the present opens. Touching the string without
// sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_263 : public Level {
    FW_CLASS(Level_263)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the tied-up present, the opened present
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
