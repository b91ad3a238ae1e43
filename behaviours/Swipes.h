// Swipe detectors: components that turn a finger movement into a swipe direction or a slash
// across objects. They share one per-frame swipe tracker (SwipeTracker) that follows touch 0
// (or the pointer) from the moment it goes down, and differ in when and how they decide:
//
//   Swipe      a slash detector: swiping across any of objColliders, past the dead zone
//              `distance`, hides them all and makes a step report (with `each`, it hides
//              only those its path crosses and reports once the last is gone); it also decides a
//              direction each frame once past the dead zone (a tie counts as vertical)
//   Swipes     the direction is decided when a relay entry calls `test`; the result is
//              published in the static swipe flags that level scripts and early levels poll
//              (and clear after acting on them)
//   Swipes_1, SwipeRoll   the same decision with fewer flags
//
// A relay-driven detector judges whatever the finger has done when its relay entry fires:
// bound to "Drag" it decides at the first move, bound to "EndDrag" when the finger lets go.
// Its `minLength` (canvas units of its node, 0 by default) makes it ignore shorter moves, so
// a template that wants a deliberate swipe binds "EndDrag" with a minLength of about 120 on a
// relay node the size of the thing that is swiped; `minSpeed` (canvas units a second, 0 by
// default) makes it ignore a finger drawn slowly, one that never moves that fast.
//
// Directions (dx, dy = the tracker's swipeDelta): horizontal when |dx| > |dy|, vertical when
// |dx| < |dy|; left for dx < 0, else right; up for dy > 0, else down. A perfect diagonal
// decides nothing in the relay-driven classes. Each decision writes "left", "right", "Up"
// or "Down" to the log. Positions are screen pixels as the phone reports them: y up from
// the bottom edge, so a finger moving up the screen gives dy > 0.
#pragma once
#include <string>
#include <vector>

#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class Animator;
class AudioSource;
class Collider2D;
class RectTransform;
}  // namespace fw

namespace game {

enum class SwipeDir { None, Left, Right, Up, Down };

// The direction of a delta: horizontal when |dx| > |dy|, vertical when |dx| < |dy|. A tie
// (the zero delta included) gives None, or a vertical direction when tieIsVertical.
SwipeDir SwipeDirection(fw::Vec2 delta, bool tieIsVertical = false);
// Only horizontal swipes: Left / Right when |dx| > |dy|, otherwise None.
SwipeDir HorizontalSwipe(fw::Vec2 delta);
// The log text of a direction: "left", "right", "Up", "Down" ("" for None).
const char* SwipeText(SwipeDir d);

// The per-frame swipe tracker shared by the swipe detectors (and ViewDrag, ViewDarg_1).
class SwipeTracker : public fw::Component {
public:
    bool tap = false;          // a touch or the pointer went down in this frame
    bool swipeLeft = false;    // the direction decided in this frame (cleared every frame)
    bool swipeRight = false;
    bool swipeUp = false;
    bool swipeDown = false;
    bool isDraging = false;    // a touch or the pointer is down and being followed
    fw::Vec2 startTouch;       // where the finger went down, pixels (y up)
    fw::Vec2 swipeDelta;       // current position - startTouch, pixels; (0, 0) when not dragging
    // Where the current (or last) drag went down, screen pixels y down; kept after Swipe moves
    // startTouch on, so a script can ask whether a flick began on an object.
    fw::Vec2 pressPx;

    // Kept by the relay-driven detectors and the views (not by Swipe).
    fw::Vec3 v;                       // never used
    fw::Ref<fw::Animator> animMain;   // never used
    fw::Ref<fw::RectTransform> rect;  // kept: own (not in ViewDrag)
    bool _boolDum = false;            // (not in ViewDrag)
    // Swipes, Swipes_1, SwipeRoll: the shortest move that is a swipe, canvas units of the
    // node (0: any move, as the detectors always did).
    float minLength = 0;
    // And the least speed a swipe reaches at some moment, canvas units a second (0: any
    // speed): a quick flick is a swipe, a finger drawn slowly across is a drag.
    float minSpeed = 0;
    // The fastest the current (or last) drag has moved, canvas units a second.
    float peakSpeed = 0;

    // Tracking needs frames while a finger is down and in the frame after a decision (which
    // clears it); otherwise the tracker waits for input.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(isDraging || tap || swipeLeft || swipeRight || swipeUp || swipeDown);
    }

    // Read-only views of the tracker.
    bool Tap() const { return tap; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }
    bool SwipeUp() const { return swipeUp; }
    bool SwipeDown() const { return swipeDown; }

protected:
    // One frame of tracking: clears tap (and the four directions when clearDirections),
    // follows the pointer and touch 0, and recomputes swipeDelta.
    void Track(bool clearDirections = true);
    // Ends the drag: not dragging, start and delta (0, 0).
    void ResetDrag();
    // The finger's position now: touch 0 when a touch exists, else the pointer while held.
    // yUp as the tracker keeps it, yDown as the camera wants it. False when neither.
    bool FingerNow(fw::Vec2& yUp, fw::Vec2& yDown) const;
    // The finger's move so far (swipeDelta) in canvas units of this node.
    float DeltaLength() const;
    // True when the move so far is at least minLength: the relay-driven detectors decide
    // nothing (and sound nothing) before.
    bool LongEnough() const { return minLength <= 0 || DeltaLength() >= minLength; }
    // LongEnough and, when minSpeed is set, quick enough at some moment of the drag.
    bool Deliberate() const { return LongEnough() && (minSpeed <= 0 || peakSpeed >= minSpeed); }
    // Sets the instance direction flag of d and (with log) writes its log text.
    void Publish(SwipeDir d, bool log = true);
    // Which fields a class lists: Slash the tracker's; Relay the tracker's, then v, animMain,
    // rect and _boolDum; View only tap, isDraging, startTouch, swipeDelta, then v and animMain.
    enum class Form { Slash, Relay, View };
    void ReflectTracker(fw::Reflector& r, Form form = Form::Slash);
};

class Swipe : public SwipeTracker {
    FW_CLASS(Swipe)
public:
    std::vector<fw::Ref<fw::Collider2D>> objColliders;  // the objects to slash
    float distance = 50;     // dead zone, pixels
    bool each = false;       // true: a slash hides only the colliders it crosses, and the
                             // step is reported when the last one is gone
    fw::Vec3 v1, v2;         // kept: the last finger world point at z 75 and z 100

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    fw::Vec2 SwipeDelta() const { return swipeDelta; }

private:
    void Slash();
    bool pastDeadZone_ = false;  // this drag has already gone past the dead zone
    bool hasLast_ = false;       // last_ holds the finger's point of the previous frame
    fw::Vec2 last_;              // screen pixels, y down
};

class Swipes : public SwipeTracker, public flags::Swipes {
    FW_CLASS(Swipes)
public:
    // Swipe flags: set by test, read and cleared by level scripts and early levels.

    // _boolDum: a drag of DragItem is under way
    fw::Ref<fw::AudioSource> audioSource;   // kept: own
    bool isSound = false;                   // the swipe sound has played (once per life)
    int k = 0;                              // DragItem events

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    void test();
    void test_1();
    void test_2();
    // The static flag a level polls for a swipe direction named in its template: "left",
    // "right", "up" or "down"; any other name (the empty one) is the any-direction `swipe`.
    static bool& Flag(const std::string& direction);
    // True when `direction` is one Flag knows by name, or empty.
    static bool KnownDirection(const std::string& direction);
    void EndDrag();
    void DragItem();
    void EndDragItem();
};

class Swipes_1 : public SwipeTracker, public flags::Swipes_1 {
    FW_CLASS(Swipes_1)
public:
    fw::Ref<fw::Node> Circle;  // not used

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    void test();
};

class SwipeRoll : public SwipeTracker, public flags::SwipeRoll {
    FW_CLASS(SwipeRoll)
public:
    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    void test();
};

}  // namespace game
