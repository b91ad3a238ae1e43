// Lv2_Apple: level 2's extra: a tap drops the apple (it falls to the floor in one second).
// It does not solve anything.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv2_Apple : public fw::Component {
    FW_CLASS(Lv2_Apple)
public:
    fw::Ref<fw::Node> App;   // the apple

    // Where the apple lands, local units, and how long it falls, seconds.
    static constexpr float kFloorY = -615;
    static constexpr float kFallSeconds = 1;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapAppleExtra();
};

}  // namespace game
