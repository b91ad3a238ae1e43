// The drag components of the early levels. Each carries the handlers of one or more
// particular puzzles; they follow the shared drag idioms (plain follow or follow under a drag
// parent, default position, snap back, fail sound, contact flags of the trigger zones) and
// report success through the signal flags of the watchers.
//
//   Drag_Drop  headphones, dog, cat, ladder, paper roll, stick, cloud and the painting swap
//              of the legacy scene; solved steps raise ManaLevel's _level
//   DragBox    tilt a box over something tagged "other" to pour it
//   DragBox_1  stack three boxes in order on a TriggerObj zone; a fourth box is a decoy
//   DragDrop   one object onto a TriggerObj zone (or away from its start), with locks
//   DragGlass  pour the glass (this node) onto a node tagged "play"; tap the clock
//   TriggerDrag an empty drag target
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class AudioSource;
class RectTransform;
class SkeletonGraphic;
}  // namespace fw

namespace game {

class Drag_Drop : public fw::Component, public flags::Drag_Drop {
    FW_CLASS(Drag_Drop)
public:
    fw::Ref<fw::Node> Ap, Dog, Cat;
    fw::Vec2 v, v1, v2, v3;  // default positions of Ap, Stick, Paint1, Paint2
    fw::Ref<fw::RectTransform> rect, rect1;
    fw::Ref<fw::SkeletonGraphic> dog, cat;  // kept: Dog's and Cat's skeletal animations
    fw::Ref<fw::Node> Play, Ladder, Play_1, Level6, Roll, Roll_1, Stick, Cloud, Paint1, Paint2;
    int k = 0;  // ladder taps
    int n = 0;  // painting swaps
    int m = 0;  // roll taps

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    void TapDog();
    void TapCat();
    void TapLadder();
    void Lv7_TapRoll();
    void DragStick();
    void EndDragStick();
    void DragCloud();
    void DragPaint1();
    void DragPaint2();
    void EndDragPaint1();
    void EndDragPaint2();

private:
    void PlacePaintings();
    fw::Routine HeadPhone();
    fw::Routine Delay();
    fw::Routine Delay_1();
};

class DragBox : public fw::Component {
    FW_CLASS(DragBox)
public:
    fw::Ref<fw::RectTransform> rect, rect1, rect2;  // Box's, Box1's; rect2 not used
    fw::TweenHandle tween;                          // not used (not a template value)
    fw::Ref<fw::Node> Box;     // the dragged box (with a 2D box collider)
    fw::Ref<fw::Node> Box1;    // shown on the first "other" contact
    fw::Ref<fw::Node> Effect;  // hidden at the win
    fw::Vec3 v, v1;            // Box's local position and angles at start
    bool boolItem = false;     // the winning contact happened
    fw::Ref<fw::AudioSource> audioSource;
    int k = 0;                 // "other" contacts seen

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;

    void DragItem();
    void ExitDrag();

private:
    fw::Routine DelayWin();
};

class DragBox_1 : public fw::Component {
    FW_CLASS(DragBox_1)
public:
    // Where the stacked boxes go, local units under Frame1.
    static constexpr fw::Vec2 kPlace1{6, 228}, kPlace2{6, 340}, kPlace3{6, 451};

    fw::Vec2 Pos1, Pos2, Pos3, Pos;  // default positions of Box1, Box2, Box3, Box
    fw::Ref<fw::Node> Box1, Box2, Box3, Box, Frame1, Frame2, ParentBox;
    fw::Ref<fw::RectTransform> rect, rect1;
    bool _boolDrag1 = false, _boolDrag2 = false;
    bool _boolItem1 = false, _boolItem2 = false, _boolItem3 = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
    void DragItem3();
    void EndDragItem3();
    void DragBox();
    void EndDragBox();

private:
    void Pick(fw::Node* box);
    void PlacedSound();
    fw::Routine DelayItem();
};

class DragDrop : public fw::Component {
    FW_CLASS(DragDrop)
public:
    // Lv18_Endrag wants the object at least this far from its start, world units.
    static constexpr float kLv18Distance = 0.65f;

    fw::Vec2 Pos;    // Obj's local (x, y) at start
    fw::Vec2 Scale;  // scale Obj shrinks to on success
    float t = 0;     // seconds of that shrink
    fw::Ref<fw::Node> Obj, ParentObjet;
    fw::Ref<fw::RectTransform> rect;
    fw::Vec2 v;      // Obj's world (x, y) at start
    fw::Vec2 v1;     // not used
    fw::Ref<fw::Node> EffectHappy;
    bool _boolItem = false, _boolItem9 = false;
    int k = 0;       // drag events since the last end of drag
    float dist = 0;  // last distance measured by Lv18_Endrag

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void DragItemLv4();
    void Lv9_DragItem();
    void Lv18_Drag();
    void EndDragItem();
    void EndDragItem_1();
    void Lv18_Endrag();

private:
    void Miss();
    fw::Routine DelayObj();
};

class DragGlass : public fw::Component {
    FW_CLASS(DragGlass)
public:
    fw::Ref<fw::RectTransform> rect, rect1;  // own; Clock's
    fw::Vec3 v, v1;                          // own local position and angles at start
    fw::Ref<fw::Node> Box, Box1, Water, Clock, Effect;
    int k = 0;                               // not used
    fw::Ref<fw::AudioSource> audioSource;
    fw::ClipPtr tapClock, water;
    bool _boolItem = false;   // the glass overlaps a node tagged "play"
    bool _boolItem1 = false;  // poured
    bool _bool = false;       // not used

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    void OnTriggerExit2D(const fw::Contact2D& c) override;

    void DragItem();
    void ExitDrag();
    void Tap_Clock();

private:
    fw::Routine DelayWin();
};

class TriggerDrag : public fw::Component {
    FW_CLASS(TriggerDrag)
public:
    void Reflect(fw::Reflector& r) override;
    void DragItem() {}
};

}  // namespace game
