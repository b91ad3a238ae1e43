// Level_83: a thief creeps past the security camera, which stares at the wrong wall. A
// swipe to the left turns the camera round onto the thief. The script checks the swipe
// flag on its physics step.
#pragma once
#include "core/Level.h"

namespace game {

class Level_83 : public Level {
    FW_CLASS(Level_83)
public:
    fw::Ref<fw::Node> Eye, Eye1;   // the camera looking right, turned to the left
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
