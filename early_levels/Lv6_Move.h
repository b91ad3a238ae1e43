// Lv6_Move: level 6's cabinet mover. The first right swipe that Swipes reports slides the
// cabinet to Pos over t seconds, shows what stood behind it (Button_Socket), swaps Door2 for
// Door1, moves Lv6_ManaHint on to its second step and raises _bool, after which Rotton_Cord's
// first door stays shut. It acts once per level.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv6_Move : public fw::Component, public flags::Lv6_Move {
    FW_CLASS(Lv6_Move)
public:
    fw::Ref<fw::Node> Cabinet;          // the node that slides
    fw::Vec2 Pos;                       // its target local position
    fw::Vec2 Pos1;                      // not used
    float t = 1;                        // seconds of the slide
    fw::Ref<fw::Node> Button_Socket, Door1, Door2;
    bool _test = false;                 // not used
    fw::Ref<fw::RectTransform> rect;    // kept: Cabinet's UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It waits for the right swipe, once.
    fw::FrameNeed WantsFrame() const override;

private:
    bool _boolItem = false;             // done
};

}  // namespace game
