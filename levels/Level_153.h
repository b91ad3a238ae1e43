// Level_153: the lift has arrived but its doors stay shut. A finger sliding a door open
// opens the lift: the left door to the left, or the right door to the right. Each frame the
// script looks for a door under the finger and asks the level's Swipe which way it goes.
#pragma once
#include "core/Level.h"

namespace fw {
class Collider2D;
}

namespace game {

class Level_153 : public Level {
    FW_CLASS(Level_153)
public:
    fw::Ref<fw::Collider2D> collidersRight, collidersLeft;   // the right door, the left door
    fw::Ref<fw::Node> before;                                // the closed lift's sign

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
