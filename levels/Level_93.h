// Level_93: something creaks in the dark attic, and the torch only lights the floor. A
// swipe up turns the beam to the rafters, where the ghost was hiding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_93 : public Level {
    FW_CLASS(Level_93)
public:
    fw::Ref<fw::Node> Flashlight, Flashlight1;   // the torch on the floor, turned upwards
    fw::Ref<fw::Node> Ghost;                     // found in the beam
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
