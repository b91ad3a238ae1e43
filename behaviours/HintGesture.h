// HintGesture: the hint shows the move, not only where it is. While its node (a level's hint)
// is shown, the hint's finger plays the move that solves the level again and again:
//
//   tap     the finger taps the object `taps` times, a ring opening at each tap
//   drag    it presses the object, carries it to the target and lets go, a streak behind it
//   swipe   a quick stroke from the object in `direction` (or towards `to`), a streak behind
//   pinch   two fingers on the object spread apart ("out") or close together ("in")
//   dial    the finger turns `degrees` around the dial (counter-clockwise positive)
//   still   nothing moves: the hint is a picture (the template's finger and arrows as placed)
//
// Where: `from` and `to` are nodes of the level (their centres, wherever they are when the
// move starts); without one, `fromPoint` / `toPoint` in this node's units, which for a hint
// node stretched over the level are the template's canvas units (origin at the centre, y up);
// or `by`, the move from the start (a walkthrough's "drag Lid by 0,200").
// The finger's tip, not its middle, goes to those points, whatever way the template turns it.
// A solution of several moves: one HintGesture per move, each on its own child of the hint
// ("Step1", "Step2", with `finger` naming the finger), played one after another in `step`
// order; the shown gestures on sibling nodes take turns. A gesture may also sit on the finger
// itself (finger: its own node), as the stage fingers a level script switches do. When the
// hint hides, the fingers go back to where the template put them. The streak and the ring are the templates
// Levels/Common/HintTrail and Levels/Common/HintRing, made beside the finger.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace game {

class HintGesture : public fw::Component {
    FW_CLASS(HintGesture)
public:
    enum class Kind { Still, Tap, Drag, Swipe, Pinch, Dial };

    std::string gesture = "still";  // tap | drag | swipe | pinch | dial | still
    fw::Ref<fw::Node> finger;       // the finger (unset: this node's first child named Finger...)
    fw::Ref<fw::Node> finger2;      // pinch: the second finger (unset: the next Finger... beside
                                    // the first, else a copy of it turned round)
    fw::Ref<fw::Node> from, to;     // the object and the target (drag), the object (others)
    fw::Vec2 fromPoint, toPoint;    // this node's units, used where from / to are unset
    fw::Vec2 by;                    // drag, swipe: the move from the start, canvas units, where
                                    // to is unset and by is not (0, 0)
    int taps = 1;                   // tap: how many
    std::string direction;          // swipe: left | right | up | down ("": towards to)
    float length = 220;             // swipe: canvas units
    std::string pinch = "out";      // pinch: out (spread) | in (close)
    float degrees = -90;            // dial: the turn, degrees, counter-clockwise positive
    float startAngle = 90;          // dial: where the finger starts, degrees (90: the top)
    float radius = 0;               // dial: canvas units from the centre (0: from the dial's size)
    float seconds = 0;              // the move itself (0: the gesture's own pace)
    float rest = 0.7f;              // pause after each playing, seconds
    int step = 1;                   // order among the HintGestures of this node

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The gesture named by a template text; false for an unknown name.
    static bool ParseKind(const std::string& text, Kind& out);
    // Seconds of one playing, rest included.
    float PassSeconds() const;
    // Poses the fingers at `time` seconds into this gesture's playing (0..PassSeconds()).
    // Update calls it; tests call it to look at one moment.
    void PoseAt(float time);

private:
    struct Pose {
        fw::Vec3 position, scale;
        float alpha = 1;
    };
    static Pose PoseOf(const fw::Node* f);
    // Shows or hides a finger by its picture's opacity (never its node: a script may switch
    // a stage's finger on and off, and a gesture may sit on its own finger).
    static void Fade(fw::Node* f, const Pose& home, bool shown);
    fw::Node* FirstFinger() const;
    fw::Node* SecondFinger();
    fw::Node* Helper(fw::Ref<fw::Node>& slot, const char* templatePath);
    // A point of the level in the finger's parent's units: a node's centre, else the point.
    fw::Vec2 Where(const fw::Ref<fw::Node>& node, fw::Vec2 point) const;
    // Where the move ends, for a move that starts at a.
    fw::Vec2 End(fw::Vec2 a) const;
    // Hides our fingers that no other gesture of the node plays, and our helpers.
    void StepAside();
    // Puts a finger so that its tip is at p (the finger's parent's units).
    void PlaceTip(fw::Node* f, const Pose& home, fw::Vec2 p, float press);
    void ShowTrail(fw::Vec2 a, fw::Vec2 b, float alpha);
    void ShowRing(fw::Vec2 at, float grow);
    void HideHelpers();
    void Restore();
    // The gestures that play one after another: the shown ones on this node's siblings (and
    // on this node), in step order.
    std::vector<HintGesture*> Group() const;
    // Where in the group's cycle this gesture's own playing starts, and the cycle's length.
    void Slot(float& start, float& cycle) const;

    Kind kind_ = Kind::Still;
    float clock_ = 0;
    bool playing_ = false;  // this gesture moved its fingers in the current frame
    fw::Ref<fw::Node> finger_, finger2_, trail_, ring_;
    Pose home_, home2_;
    bool copied2_ = false;  // finger2_ is our own copy
};

}  // namespace game
