// Level_132: the camper is zipped into the tent. A finger that moves down along the zip
// opens it: each frame the script looks for the zip under the finger and asks the level's
// Swipe whether the finger is going down. Wiping the leaves off the roof changes nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class Collider2D;
}

namespace game {

class Level_132 : public Level {
    FW_CLASS(Level_132)
public:
    fw::Ref<fw::Collider2D> colliders;   // the zip

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
