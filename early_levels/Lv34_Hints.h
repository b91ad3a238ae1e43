// Lv34_Hints: level 34's travelling hint. Once the hint is paid for, the pointer (this node,
// showing Hint) starts at the fish and glides at `speed` toward the next fish it has not
// eaten yet (Fish1, Fish2, Fish3, Fish4 in that order, from Lv34_Drag's flags), and toward
// the rod once all four are eaten; within 0.2 world units of it, it starts over from the fish.
// _boolHintOff (raised at the win) hides it and uses the HUD's hint up.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace game {

class Lv34_Hints : public fw::Component, public flags::Lv34_Hints {
    FW_CLASS(Lv34_Hints)
public:
    // How near the target the pointer starts over, world units.
    static constexpr float kArrive = 0.2f;

    float speed = 2;   // world units per second
    fw::Ref<fw::Node> Fish, Target, Fish1, Fish2, Fish3, Fish4, Rod, Hint;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // Its pointer moves while the hint shows; the hint-off flag hides it.
    fw::FrameNeed WantsFrame() const override;

    // The next target from the eaten flags: the first uneaten fish, else the rod.
    static int NextTarget(bool f1, bool f2, bool f3, bool f4);

private:
    bool _boolItem = false;   // placed at the start point
};

}  // namespace game
