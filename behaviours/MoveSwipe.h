// Watchers that react to another component's flag (a solved pinch, a cut cord, a roll
// swipe) with an animation and the signal flags that end the level.
//
//   MoveSwipe       each physics step: once Lv2_RomOut's _boolItem is up, plays its sound,
//                   raises _boolPlayer1, _boolTrue, _boolHintOff, and 1.2 s later swaps the
//                   dumbbell pictures
//   MoveSwipe_1     each frame: when its static _boolItem is raised (by RopCut), the box
//                   flies to Pos with its two parts turning, the ending flags go up and
//                   1.9 s later the cut cord shows
//   MoveSwipe_Roll  each frame: counts SwipeRoll's downward swipes (and clears the flag)
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class MoveSwipe : public fw::Component {
    FW_CLASS(MoveSwipe)
public:
    fw::Ref<fw::Node> Obj;
    bool _boolObj = false;                   // done
    fw::Ref<fw::Node> Dumbbell1, Dumbbell2;  // pictures before and after
    fw::Ref<fw::RectTransform> rect;         // kept: Obj's UI rectangle
    fw::Ref<fw::AudioSource> audioSource;    // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(!_boolObj && flags::Lv2_RomOut::_boolItem);
    }

private:
    fw::Routine DelayWin();
};

class MoveSwipe_1 : public fw::Component, public flags::MoveSwipe_1 {
    FW_CLASS(MoveSwipe_1)
public:
    int k = 0;                   // not used
    fw::Vec2 Pos;                // where the box moves, local units
    fw::Vec2 Scale{1, 1};        // the scale it tweens to
    fw::Vec3 Rotion1, Rotion2;   // local rotation angles of the two box parts
    float t = 1;                 // seconds
    fw::Ref<fw::Node> Obj, Box_RotionNc, Box_RotionFly, Cord_Nc;
    fw::Ref<fw::RectTransform> rect, rect1, rect2;  // kept: own, Box_RotionNc's, Box_RotionFly's
    fw::Ref<fw::AudioSource> audioSource;           // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(_boolItem); }

private:
    fw::Routine DelayCord();
};

class MoveSwipe_Roll : public fw::Component {
    FW_CLASS(MoveSwipe_Roll)
public:
    int k = 0;               // downward roll swipes
    float a = 0, b = 0, c = 0;
    fw::Vec2 v1, v2, v3;
    fw::Ref<fw::Node> Obj;
    fw::Ref<fw::RectTransform> rect;  // kept: Obj's UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(flags::SwipeRoll::swipeD); }
};

}  // namespace game
