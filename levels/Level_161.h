// Level_161: a little fish dangles on the fisherman's line. A slide across the line (a
// node tagged "link") cuts it and the fish swims free. Touching the line without sliding
// does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_161 : public Level {
    FW_CLASS(Level_161)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the fish on the line, swimming free
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
