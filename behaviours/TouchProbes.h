// Touch probes and small tap leftovers of the early levels.
//
//   Test        the apple of level 3: the first apple tap plays its fall and 2.2 s later
//               raises ManaLevel's _level; the cord tap raises the static _bool
//   TestTouch   follows touch 0 each frame (where it went down, where it is, whether it
//               lifted); nothing reads what it finds
//   Touchs      once a drag has begun on its node, follows touch 0 each frame and notes
//               whether it moved; writes its direction text to a label every frame
//   Tap, TapAnimal   empty components some templates still carry
//
// Touch positions are kept as the phone reports them: screen pixels, y up from the bottom.
#pragma once
#include <string>

#include "core/Flags.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace fw {
class Animator;
class Label;
class RectTransform;
}  // namespace fw

namespace game {

class Test : public fw::Component, public flags::Test {
    FW_CLASS(Test)
public:
    fw::Ref<fw::RectTransform> rect;   // not used
    fw::Ref<fw::Node> Apple, Apple_1, Apple_2;  // only Apple is used
    fw::Ref<fw::Animator> animApple;   // kept: Apple's frame animator
    int k = 0;                         // kept: apple taps

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void TapApp() {}
    void ExitTap() {}
    void TapCord();
    void TapApple();

private:
    fw::Routine Delay();
};

class TestTouch : public fw::Component {
    FW_CLASS(TestTouch)
public:
    fw::Vec2 startPos;             // kept: where touch 0 went down
    fw::Vec2 direction;            // kept: its movement from there
    bool directionChosen = false;  // kept: it lifted

    void Reflect(fw::Reflector& r) override;
    void Update() override;
};

class Touchs : public fw::Component {
    FW_CLASS(Touchs)
public:
    fw::Ref<fw::Label> directionText;
    fw::Touch theTouch;                 // kept: the last touch record
    fw::Vec2 touchStartPosition;        // kept
    fw::Vec2 touchEndPosition;          // kept
    std::string direction;              // written to directionText each frame
    bool _boolItem = false;             // a drag has begun on the node
    bool _bool = false;                 // kept: the touch moved

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void Drag();
};

class Tap : public fw::Component {
    FW_CLASS(Tap)
public:
    void Start() override {}
    void Update() override {}
};

class TapAnimal : public fw::Component {
    FW_CLASS(TapAnimal)
};

}  // namespace game
