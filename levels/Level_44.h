// Level_44: someone is struggling in the sea while the ring buoy hangs out of reach on its
// rope. A slide across the rope (a node tagged "link") cuts it and the buoy drops into the
// water beside the swimmer. Touching the rope without sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_44 : public Level {
    FW_CLASS(Level_44)
public:
    fw::Ref<fw::Node> WaterFloat1;   // the buoy hanging from the arm
    fw::Ref<fw::Node> WaterFloat2;   // the buoy floating beside the swimmer
    fw::Ref<fw::Node> WaterFloat3;   // the rope it hangs on
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
