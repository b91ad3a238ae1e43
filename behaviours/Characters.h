// The characters of a level scene: the watchers of the signal flags that end a level or
// react to a solved step. Any component may raise their public static flags; each watcher
// tests its flags on every physics step, reacts once and clears them (a flag raised several
// times before the next step gives one reaction). Every watcher but PlayerMove clears its
// flags when it is first enabled, so a flag raised in one level never leaks into the next.
//
//   Player      the player character: its reaction ends the level through the character win
//               (DoWin of the game controller). Held back while the screen state is None.
//   PlayerMove  a character that walks in at start and stops on _boolMove (legacy levels).
//   Other       a second character: animation, walk, or walk then animation.
//   Other1/2    two more characters that only play their animation, each on its own flag.
// (Other, Other1 and Other2 share OtherReaction: the animation t seconds after the flag.)
#pragma once
#include <string>

#include "core/Flags.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class RectTransform;
class SkeletonGraphic;
}  // namespace fw

namespace game {

class LevelSound;

// The player character. Its reaction (after t seconds: the animation StrOther, for
// _boolPlayer1 also a walk to v over t1 seconds) puts the screen into state None, plays the
// level's win sound, switches off the HUD's back, hint and skip buttons and 1 s later calls
// the character win. A collider tagged "other" touching it raises _boolPlayer (and
// _boolOther of Other).
class Player : public fw::Component, public flags::Player {
    FW_CLASS(Player)
public:
    fw::Ref<fw::RectTransform> rect;              // kept: Obj's UI rectangle
    fw::Ref<fw::SkeletonGraphic> skeletonPlayer;  // kept: Obj's skeletal animation
    fw::Vec2 v;                                   // where the second reaction walks to
    float t = 0;                                  // seconds before the reaction
    float t1 = 0;                                 // walk duration, seconds
    std::string StrOther;                         // the reaction animation
    fw::Ref<fw::Node> Obj;                        // the character node
    fw::Ref<LevelSound> levelSound;               // kept: the level's win sound (may be none)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    // Its steps only answer its two flags.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(_boolPlayer || _boolPlayer1); }

private:
    fw::Routine DelayPlayer();
    fw::Routine DelayPlayer1();
    fw::Routine DelayWin();
};

// A character that walks to Pos over t seconds when the level starts; _boolMove stops the
// walk, plays StrMove, turns it (x scale a) and 1 s later raises ManaLevel's _level.
class PlayerMove : public fw::Component, public flags::PlayerMove {
    FW_CLASS(PlayerMove)
public:
    fw::Ref<fw::RectTransform> rect;              // kept: Obj's UI rectangle
    fw::TweenHandle tween;                        // kept: the walk (not a template value)
    fw::Ref<fw::SkeletonGraphic> skeletonPlayer;  // kept
    fw::Vec2 Pos;                                 // walk target, local units
    float a = 1;                                  // x scale on arrival
    float t = 0;                                  // walk duration, seconds
    std::string StrMove;                          // animation when stopped
    fw::Ref<fw::Node> Obj;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

private:
    fw::Routine DelayWin();
};

// A character that plays StrOther t seconds after its class's own _boolOther: the base of
// Other, Other1 and Other2 (Other1 and Other2 are just that, so three characters can react to
// three separate flags).
class OtherReaction : public fw::Component {
public:
    fw::Ref<fw::RectTransform> rect;             // kept: Obj's UI rectangle
    fw::Ref<fw::SkeletonGraphic> skeletonOther;  // kept
    float t = 0;                                 // seconds before the animation
    std::string StrOther;
    fw::Ref<fw::Node> Obj;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // Its steps only answer its flag(s).
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(Flag()); }

protected:
    // The class's own flag.
    virtual bool& Flag() const = 0;

private:
    fw::Routine DelayOther();
};

// The second character: _boolOther plays StrOther after t seconds; _boolOther1 walks to Pos
// (t seconds after t seconds) and raises _boolPlayer; _boolOther2 walks the same way and t1
// seconds later plays StrOther.
class Other : public OtherReaction, public flags::Other {
    FW_CLASS(Other)
public:
    fw::Vec2 Pos;   // walk target, local units
    float t1 = 0;   // delay before the animation after the walk

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void FixedUpdate() override;
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(Flag() || _boolOther1 || _boolOther2); }

protected:
    bool& Flag() const override { return _boolOther; }

private:
    fw::Routine DelayOther1();
    fw::Routine DelayOther2();
    fw::Routine DelayOther3();
};

class Other1 : public OtherReaction, public flags::Other1 {
    FW_CLASS(Other1)
public:
protected:
    bool& Flag() const override { return _boolOther; }
};

class Other2 : public OtherReaction, public flags::Other2 {
    FW_CLASS(Other2)
public:
protected:
    bool& Flag() const override { return _boolOther; }
};

}  // namespace game
