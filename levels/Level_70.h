// Level_70: the sailboat is still tied to the jetty. A slide across the mooring rope (a
// node tagged "link") cuts it in two and the boat is free to sail. Touching the rope
// without sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_70 : public Level {
    FW_CLASS(Level_70)
public:
    fw::Ref<fw::Node> Cord;           // the mooring rope
    fw::Ref<fw::Node> Cord1, Cord2;   // the end left on the bollard, the end on the boat
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
