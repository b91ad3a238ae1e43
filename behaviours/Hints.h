// Hint switchers: they show a level's hint pictures when the HUD's hint flag (_boolHint of
// GamePlay) is raised and hide them on their own _boolHintOff, which the components that
// solve a step raise together with the success. HintMove is a pointer that keeps showing a
// movement.
//
//   ManaHint    (each frame) one hint picture.
//   ManaHint_1  (each frame, only while the hint flag is up) a hint of three stages that
//               follows _boolHint1 / _boolHint2 as the player gets on.
//   ManaHint_2  (physics step) taking the hint solves the level: before picture off, after
//               picture on, _boolPlayer and _boolTrue raised.
//   ManaHint_3  (physics step) one hint picture and a second node hidden with it.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class ManaHint : public fw::Component, public flags::ManaHint {
    FW_CLASS(ManaHint)
public:
    fw::Ref<fw::Node> Hints;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // Its update only answers the two hint flags.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(flags::GamePlay::_boolHint || _boolHintOff);
    }
};

class ManaHint_1 : public fw::Component, public flags::ManaHint_1 {
    FW_CLASS(ManaHint_1)
public:
    fw::Ref<fw::Node> Hints, Hints1, Hints2;  // the pictures of the three stages

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // Its update acts only when a flag it follows has changed since it last acted.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(Seen() != seen_); }

private:
    int Seen() const {
        return (flags::GamePlay::_boolHint ? 1 : 0) | (_boolHint1 ? 2 : 0) | (_boolHint2 ? 4 : 0) |
               (_boolHintOff ? 8 : 0);
    }
    int seen_ = -1;  // the flags as of its last update
};

class ManaHint_2 : public fw::Component {
    FW_CLASS(ManaHint_2)
public:
    fw::Ref<fw::Node> Obj1, Obj2;  // pictures before and after

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void FixedUpdate() override;
    // Its step only answers the hint flag.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(flags::GamePlay::_boolHint); }
};

class ManaHint_3 : public fw::Component, public flags::ManaHint_3 {
    FW_CLASS(ManaHint_3)
public:
    fw::Ref<fw::Node> Hints, I_Hint;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // Its step only answers the two hint flags.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(flags::GamePlay::_boolHint || _boolHintOff);
    }
};

// Moves its own node to Pos over t seconds again and again (each pass restarts from where it
// began): a hand or an arrow that shows the move to make.
class HintMove : public fw::Component {
    FW_CLASS(HintMove)
public:
    fw::Vec2 Pos;                     // local units
    float t = 1;                      // seconds per pass
    fw::Ref<fw::RectTransform> rect;  // kept: own UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
};

}  // namespace game
