// Level_175: the duckling swims the wrong way while its mother paddles off to the right. A
// finger sliding right over the duckling turns it round: each frame the script looks for
// the duckling under the finger and asks the level's Swipe whether the finger goes right.
#pragma once
#include "core/Level.h"

namespace fw {
class Collider2D;
}

namespace game {

class Level_175 : public Level {
    FW_CLASS(Level_175)
public:
    fw::Ref<fw::Collider2D> colliders;   // the duckling

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
