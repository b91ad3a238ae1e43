// Level_152: the phone is locked and Mom's message waits. A finger sliding right over the
// lock's knob unlocks it: each frame the script looks for the knob under the finger and asks
// the level's Swipe whether the finger is going right.
#pragma once
#include "core/Level.h"

namespace fw {
class Collider2D;
}

namespace game {

class Level_152 : public Level {
    FW_CLASS(Level_152)
public:
    fw::Ref<fw::Collider2D> colliders;   // the lock's knob
    fw::Ref<fw::Node> before;            // the lock screen

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
