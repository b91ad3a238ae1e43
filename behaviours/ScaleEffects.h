// Scale effects: small self-running pops and pulses, and the watchers that play a level's
// ending once an early-level pinch reaches its goal.
//
//   ScaleX       pops up (0.3 s) and away (0.3 s), then removes its node at 0.68 s
//   ScaleTrue    pops up over 1 s, then removes its node
//   ScaleButton  pulses between its scale and 1.3 for as long as it lives
//   ScaleObj     watches Lv19_Zoom; its chicken can be dragged about but always snaps back
//   ScaleApple   watches Lv22_Zoom; a tap rocks the apple
//   ScaleSmall   watches Lv23_Zoom
//   Circle       watches Lv18_Zoom (also raised by DragDrop's Lv18_Endrag)
//
// A watcher tests its flag on every physics step and acts once: it raises the ending flags
// (_boolPlayer, _boolHintOff, _boolTrue, some also _boolOther), and a timed routine then
// swaps the before and after pictures.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class ScaleObj : public fw::Component {
    FW_CLASS(ScaleObj)
public:
    fw::Ref<fw::Node> Obj1, Obj2, Obj3;   // switched at the end
    bool _boolItem = false;               // kept: done
    fw::Vec2 v;                           // kept: Chicken's local position
    fw::Vec2 v1;                          // kept: Fire's local position (not used)
    fw::Ref<fw::Node> Chicken;            // the draggable node
    fw::Ref<fw::Node> Fire;
    fw::Ref<fw::Node> ParentChicken;      // its home parent
    fw::Ref<fw::Node> ParentChicken1;     // its drag parent

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It waits for its flag, once.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(!_boolItem && flags::Lv19_Zoom::_boolItem);
    }
    void DragChiken();
    void EndDragChiken();

private:
    fw::Routine DelayItem();
};

class ScaleApple : public fw::Component {
    FW_CLASS(ScaleApple)
public:
    fw::Ref<fw::Node> Obj, Obj1;             // pictures before and after
    fw::Ref<fw::RectTransform> rect;         // kept: Obj's UI rectangle
    fw::Ref<fw::RectTransform> rectApple;    // kept: Apple's UI rectangle
    bool _boolItem = false;                  // kept: done
    fw::Ref<fw::Node> Apple;
    fw::Ref<fw::Node> Effect;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It waits for its flag, once.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(!_boolItem && flags::Lv22_Zoom::_boolItem);
    }
    void TapApple();

private:
    fw::Routine DelayItem();
};

class ScaleSmall : public fw::Component {
    FW_CLASS(ScaleSmall)
public:
    fw::Ref<fw::Node> Obj;
    fw::Ref<fw::Node> PostItem;                   // not used
    fw::Ref<fw::Node> Cord_befor, Cord_affter;    // pictures
    fw::Ref<fw::RectTransform> rect;              // kept: Obj's UI rectangle
    bool _boolItem = false;                       // kept: done
    fw::Ref<fw::Node> Post;                       // not used
    fw::Ref<fw::AudioSource> audioSource;         // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It waits for its flag, once.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(!_boolItem && flags::Lv23_Zoom::_boolItem);
    }

private:
    fw::Routine DelayItem();
};

// The self-running effects: each keeps its own UI rectangle and starts its animation on it
// when first enabled.
class SelfRunningEffect : public fw::Component {
public:
    fw::Ref<fw::RectTransform> rect;  // kept: own

    void Reflect(fw::Reflector& r) override;
    void Start() override;

protected:
    virtual void Play() = 0;
};

class ScaleX : public SelfRunningEffect {
    FW_CLASS(ScaleX)
protected:
    void Play() override;
};

class ScaleTrue : public SelfRunningEffect {
    FW_CLASS(ScaleTrue)
protected:
    void Play() override;
};

class ScaleButton : public SelfRunningEffect {
    FW_CLASS(ScaleButton)
protected:
    void Play() override;
};

class Circle : public fw::Component {
    FW_CLASS(Circle)
public:
    fw::Ref<fw::Node> Circles, Ball, ButtonSwipe;  // not used
    fw::Ref<fw::RectTransform> rect1;              // not used
    fw::Ref<fw::Node> Tool, Tool1, Ball1, Ball2;   // switched at the end
    fw::Ref<fw::RectTransform> rect;               // kept: own
    fw::Ref<fw::AudioSource> audioSource;          // kept: own
    bool _boolItem = false;                        // kept: done

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It waits for its flag, once.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(!_boolItem && flags::Lv18_Zoom::_boolItem);
    }

private:
    fw::Routine DelayItem();
};

}  // namespace game
