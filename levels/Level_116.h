// Level_116: lost in the woods at night, the torch lights only the trees on the left. A
// swipe to the right turns it onto the kitten hiding in the bushes.
#pragma once
#include "core/Level.h"

namespace game {

class Level_116 : public Level {
    FW_CLASS(Level_116)
public:
    fw::Ref<fw::Node> Flashlight, Flashlight1;   // the torch lit to the left, turned to the right
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
