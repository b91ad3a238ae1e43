// Level_93: something creaks in the dark attic, and the torch only lights the floor. A
// swipe up turns the beam to the rafters, where the ghost was hiding.
#pragma once
#include "behaviours/Swipes.h"
#include "levels/SwipeTurnLevel.h"

namespace game {

class Level_93 : public SwipeTurnLevel {
    FW_CLASS(Level_93)
public:
    fw::Ref<fw::Node> Ghost;   // found in the beam

    Level_93() : SwipeTurnLevel(Swipes::swipeU) {}

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

protected:
    void Turn() override;
};

}  // namespace game
