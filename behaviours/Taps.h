// Tap behaviours: components that react to taps on a level-template node. Each handler is a
// public operation without arguments that the template binds to the pointer-down or click
// entry of the node's pointer relay. They count taps, shake or grow a picture, swap
// pictures, let an object fall or start a character animation, and end the level only by
// raising the signal flags of the watchers (Player, ManaHint, TrueFall, Other...).
//
// Two sounds recur: the tap sound of the sound manager, and the own sound (the audio source
// on the component's own node, fetched when first enabled, played only with the sound switch
// on). Counters start at 0 with the template and are never reset; done flags stay set for
// the rest of the level.
//
//   TapObj      the first tap lets Obj fall and raises the ending flags; later taps do nothing
//   TapObj_1    every tap lets Obj fall (no lock, no report)
//   TapObj_2    taps 1-3 stretch Obj step by step; the fourth hides it and wins
//   TapOther    trees, cat and bell of one scene (three handlers on three nodes)
//   TapOther_1  a character that starts its animation and walks in
//   TapButton   the cold tap wins (after 1.6 s); the hot tap only plays its sound
//   TapButton1  four taps grow the fire and win; a second button blinks it
//   TapCoca     taps shake the bottle harder each time; dragging it about after three
//               contacts with "other" nodes wins
//   TapLadder   three taps wobble the ladder; the character then climbs it and wins
//   TapBalloon  popping the third balloon wins after 1.8 s
#pragma once
#include <string>

#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class Animator;
class RectTransform;
class SkeletonGraphic;
}  // namespace fw

namespace game {

class TapObj : public fw::Component {
    FW_CLASS(TapObj)
public:
    fw::Ref<fw::Node> Obj;                 // node with a 2D body; falls on the first tap
    fw::Ref<fw::Node> EffecLove;           // effect hidden on the first tap
    fw::Ref<fw::RectTransform> rect;       // kept: Obj's UI rectangle
    fw::Ref<fw::AudioSource> audioSource;  // kept: own
    int k = 0;                             // kept: taps

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void TapObject();
};

class TapObj_1 : public fw::Component {
    FW_CLASS(TapObj_1)
public:
    fw::Ref<fw::RectTransform> rect;       // kept: Obj's UI rectangle
    fw::Ref<fw::Node> Obj;                 // node with a 2D body
    fw::Ref<fw::AudioSource> audioSource;  // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void TapObject();
};

class TapObj_2 : public fw::Component {
    FW_CLASS(TapObj_2)
public:
    int k = 0;                         // kept: taps
    float a = 1, b = 1, c = 1;         // Obj's y scale after taps 1, 2, 3
    fw::Vec2 v1, v2, v3;               // Obj's local position after taps 1, 2, 3
    fw::Ref<fw::Node> Obj;
    fw::Ref<fw::RectTransform> rect;   // kept: Obj's UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void TapObject_2();
};

class TapOther : public fw::Component {
    FW_CLASS(TapOther)
public:
    fw::Ref<fw::Node> Trees1, Trees2, nc1, nc2, Cat1, Cat2;
    fw::Ref<fw::Node> Door;                // not used by any handler
    fw::Ref<fw::AudioSource> audioSource;  // kept: own
    fw::ClipPtr Cat, Bell;
    bool boolItem = false;                 // not used
    fw::Ref<fw::Animator> anim;            // not used

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Tap_Other();
    void TapCat();
    void TapBell();

private:
    fw::Routine DelayOther();
};

class TapOther_1 : public fw::Component {
    FW_CLASS(TapOther_1)
public:
    float a = 0, b = 0;                          // walk target, local x and y
    float t = 1;                                 // walk duration, seconds
    std::string Str;                             // animation name
    fw::Ref<fw::SkeletonGraphic> skeletonOther;  // kept: own
    fw::Ref<fw::RectTransform> rect;             // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Tap_Other1();

private:
    fw::Routine DelayOther();
};

class TapButton : public fw::Component {
    FW_CLASS(TapButton)
public:
    fw::Ref<fw::Node> WaterHot, Water, ButtonCold, ButtonHot, WaterCold, Cold, Cold1, Hot, Hot1,
        Nc1, Nc2, Effect;                  // WaterHot, ButtonCold, ButtonHot: not used
    int k = 0;                             // kept: cold taps
    int k1 = 0;                            // not used
    fw::Ref<fw::AudioSource> audioSource;  // kept: own
    fw::ClipPtr hotBtn, coldBtn;
    bool _boolItem = false;                // kept: done

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void TapItem();   // the cold button
    void TapItem1();  // the hot button

private:
    fw::Routine DelayWin();
};

class TapButton1 : public fw::Component {
    FW_CLASS(TapButton1)
public:
    fw::Ref<fw::Node> Fire;
    int k = 0, k1 = 0;  // kept: taps of the two handlers

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void TapButton();    // grows the fire; the fourth tap wins
    void TapButton_1();  // hides / shows the fire
};

class TapCoca : public fw::Component, public flags::TapCoca {
    FW_CLASS(TapCoca)
public:
    // The bottle is at rest (true) or being dragged (false); read by an early level.

    fw::Ref<fw::RectTransform> rect1;      // not used
    fw::Ref<fw::RectTransform> rect;       // kept: own
    int k = 0;                             // kept: taps
    int k1 = 0;                            // kept: contacts with nodes tagged "other"
    fw::Ref<fw::Node> Coca_befor, Coca_affter;
    fw::Ref<fw::Node> TargetCoca;          // not used
    fw::Ref<fw::Node> Effect;
    bool _boolItem = false;                // kept: done
    fw::Ref<fw::AudioSource> audioSource;  // kept: own
    fw::Vec2 v;                            // kept: own default position

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    void Tap_Coca();
    void DragCoca();
    void DragExit();

private:
    fw::Routine DelayItem();
};

class TapLadder : public fw::Component {
    FW_CLASS(TapLadder)
public:
    fw::Ref<fw::RectTransform> rect;       // kept: own
    fw::Ref<fw::RectTransform> rect1;      // kept: Play's
    int k = 0;                             // kept: taps
    fw::Vec2 v;                            // where the character walks to, local units
    float t = 1;                           // walk duration, seconds
    fw::Ref<fw::Node> Play;                // the character
    fw::Ref<fw::Node> Level7;              // the character's new parent
    fw::Ref<fw::Node> L1, L2;              // pictures before and after
    fw::Ref<fw::Node> Effect;
    fw::Ref<fw::AudioSource> audioSource;  // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Tap_Ladder();

private:
    fw::Routine DelayLadder();
};

class TapBalloon : public fw::Component {
    FW_CLASS(TapBalloon)
public:
    int k = 0;  // kept: balloons popped
    fw::Ref<fw::Node> Ball1, Ball2, Ball3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void TapItem_1();
    void TapItem_2();
    void TapItem_3();

private:
    void Pop(fw::Node* ball);
    fw::Routine DelayWin();
};

}  // namespace game
