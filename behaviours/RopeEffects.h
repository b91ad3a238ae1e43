// Rope and rotate effects.
//
//   Rotton_Cord  the level-6 puzzle of a cord, a chair, doors and a screen: the first drag
//                event on the cord tips the box, and 1.5 s later the player wins; from then
//                on the chair, doors and screen are locked. The chair always snaps back.
//   RopCut       while the pointer is held, a node tagged "link" under it is cut (destroyed)
//                once Lv1_Swipe reports a slide; MoveSwipe_1 then plays the ending
//   RotateBroom  swings its node to -93 degrees and back forever; TriggerPaint stops the
//                swing through the static tween
#pragma once
#include "behaviours/ScaleEffects.h"
#include "idioms/Polls.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Rotton_Cord : public fw::Component {
    FW_CLASS(Rotton_Cord)
public:
    static inline fw::TweenHandle tween;  // the box's rotation (the last one started)

    fw::Ref<fw::RectTransform> rect;       // kept: Box's UI rectangle
    fw::Ref<fw::Node> Box, Player1, Player2, ScreenOff, ButtonScreen, EffectHppy;
    int k = 0;                             // kept: cord drag events
    fw::Ref<fw::AudioSource> audioSource;  // must be set in the template
    fw::ClipPtr off, on;                   // the screen switching off and on
    fw::Ref<fw::Node> ParentChair;         // the chair's home parent
    fw::Ref<fw::Node> ParentChair_1;       // its drag parent
    fw::Ref<fw::Node> Chair, Door, Door1;
    bool _boolItem = false;                // kept: the cord has been pulled
    fw::Vec2 v;                            // kept: the chair's default position

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void DragScord();
    void TapScreen();
    void DragChair();
    void EndDragChair();
    void TapDoor();
    void TapDoor1();

private:
    fw::Routine DelayWin();
    fw::Routine DelayButton();
    fw::Routine DelayButton1();
};

class RopCut : public fw::Component {
    FW_CLASS(RopCut)
public:
    // With the template's slashSpeed the cut is a quick slash across the rope instead.
    idiom::Slash slash;

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    // It cuts only under a finger that is down while the swipe is on (any held finger when
    // it slashes, as the slash follows the stroke).
    fw::FrameNeed WantsFrame() const override;
};

class RotateBroom : public SelfRunningEffect {
    FW_CLASS(RotateBroom)
public:
    static inline fw::TweenHandle tween;  // the swing (the last one started)

protected:
    void Play() override;
};

}  // namespace game
