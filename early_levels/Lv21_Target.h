// Lv21_Target: level 21's follower. While the bottle of TapCoca rests (its _boolTarget) the
// node sits on Coca; while the bottle is dragged about it chases it at `speed` world units a
// second.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv21_Target : public fw::Component {
    FW_CLASS(Lv21_Target)
public:
    fw::Ref<fw::Node> Coca;   // the node to follow
    float speed = 3;          // world units per second

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void FixedUpdate() override;
    // It moves only while it is away from the node it follows.
    fw::FrameNeed WantsFrame() const override;

    // One chase step of dt seconds from `from` toward `to` (x, y; never passing it).
    static fw::Vec2 Chase(fw::Vec2 from, fw::Vec2 to, float speed, float dt);
};

}  // namespace game
