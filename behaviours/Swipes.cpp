/*
 * Turns the mouse or the first touch into swipe directions and then into flags that other
 * behaviours poll. SwipeTracker::Track has to run each frame, as it keeps the press point, the
 * distance from it and the peak speed. Swipe decides for itself in Update and also wipes
 * colliders; Swipes, Swipes_1 and SwipeRoll only track there, and their bound handlers ask
 * Deliberate before they raise anything. Positions come in two forms, y up for directions and y
 * down for camera and canvas calls, and mixing them would turn up into down.
 */
#include "behaviours/Swipes.h"

#include <algorithm>
#include <cmath>

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Swipe);
FW_REGISTER(Swipes);
FW_REGISTER(Swipes_1);
FW_REGISTER(SwipeRoll);

// --- directions --------------------------------------------------------------------------------

SwipeDir SwipeDirection(fw::Vec2 d, bool tieIsVertical) {
    // The longer axis wins, with y up: (-50, 20) is Left and (30, -40) is Down. An exact tie such
    // as (25, 25) is None, or Up with tieIsVertical. The zero test must come first, or a finger at
    // rest would count as Down under tieIsVertical.
    const float ax = std::fabs(d.x), ay = std::fabs(d.y);
    if (ax == 0 && ay == 0) return SwipeDir::None;
    if (ax > ay) return d.x < 0 ? SwipeDir::Left : SwipeDir::Right;
    if (ax < ay || tieIsVertical) return d.y > 0 ? SwipeDir::Up : SwipeDir::Down;
    return SwipeDir::None;
}

SwipeDir HorizontalSwipe(fw::Vec2 d) {
    // Ties and a zero delta both end here as None: (-12, 5) gives Left, (5, 12) and (5, 5) give
    // None.
    if (std::fabs(d.x) <= std::fabs(d.y)) return SwipeDir::None;
    return d.x < 0 ? SwipeDir::Left : SwipeDir::Right;
}

// Meant for the log. Swipes::Flag compares with lower-case "up" and "down", so these texts are not
// keys for it.
const char* SwipeText(SwipeDir d) {
    switch (d) {
        case SwipeDir::Left: return "left";
        case SwipeDir::Right: return "right";
        case SwipeDir::Up: return "Up";
        case SwipeDir::Down: return "Down";
        default: return "";
    }
}

// --- the tracker ------------------------------------------------------------------------------

void SwipeTracker::ReflectTracker(fw::Reflector& r, Form form) {
    r.field("tap", tap);
    // The forms store less and less: Relay has every field, View leaves out the four direction
    // flags, rect and _boolDum, and Slash stops after swipeDelta. Changing the order of these
    // tests changes which fields a form stores.
    if (form != Form::View) {
        r.field("swipeLeft", swipeLeft);
        r.field("swipeRight", swipeRight);
        r.field("swipeUp", swipeUp);
        r.field("swipeDown", swipeDown);
    }
    r.field("isDraging", isDraging);
    r.field("startTouch", startTouch);
    r.field("swipeDelta", swipeDelta);
    if (form == Form::Slash) return;
    r.field("v", v);
    r.field("animMain", animMain);
    if (form == Form::View) return;
    r.field("rect", rect);
    r.field("_boolDum", _boolDum);
}

float SwipeTracker::DeltaLength() const {
    // swipeDelta is in pixels, y up; through the node's canvas into its local units.
    const fw::Vec2 a = fw::Canvas::ScreenToLocalPoint(node(), {0, 0});
    // Mapping both ends and subtracting cancels the canvas offset and keeps only its scale: where
    // one local unit covers 2 px, a 100 px drag gives 50. The y is negated because the canvas call
    // takes y down.
    const fw::Vec2 b = fw::Canvas::ScreenToLocalPoint(node(), {swipeDelta.x, -swipeDelta.y});
    return (b - a).Length();
}

// pressPx and peakSpeed are left alone, so a finished stroke's values can still be read until the
// next press replaces them.
void SwipeTracker::ResetDrag() {
    isDraging = false;
    startTouch = {0, 0};
    swipeDelta = {0, 0};
}

void SwipeTracker::Track(bool clearDirections) {
    tap = false;
    // When cleared here, a direction flag lasts only until the next Track call, so it has to be
    // read before then.
    if (clearDirections) swipeLeft = swipeRight = swipeUp = swipeDown = false;

    if (fw::Input::GetMouseButtonDown(0)) {
        tap = isDraging = true;
        startTouch = fw::Input::MousePositionYUp();
        pressPx = fw::Input::mousePosition();
    } else if (fw::Input::GetMouseButtonUp(0)) {
        ResetDrag();
    }
    // Touch is handled after the mouse and overwrites it, so where a finger is reported as both,
    // the touch's press point stands.
    if (fw::Input::touchCount() > 0) {
        fw::Touch t = fw::Input::GetTouch(0);
        if (t.phase == fw::TouchPhase::Began) {
            tap = isDraging = true;
            startTouch = idiom::ScreenYUp(t.position);
            pressPx = t.position;
        } else if (t.phase == fw::TouchPhase::Ended || t.phase == fw::TouchPhase::Canceled) {
            ResetDrag();
        }
    }

    // The old delta is kept to get this frame's movement. The new one is rebuilt from zero, so no
    // stale distance remains once the finger is gone.
    const fw::Vec2 before = swipeDelta;
    swipeDelta = {0, 0};
    fw::Vec2 up, down;
    if (isDraging && FingerNow(up, down)) swipeDelta = up - startTouch;
    if (tap) {
        // The press frame is left out of the speed, since the previous delta may belong to another
        // stroke.
        peakSpeed = 0;   // a new press
    } else if (isDraging && fw::Time::deltaTime > 0) {
        const fw::Vec2 step = swipeDelta - before;
        // Speed is movement per second in the node's units: 30 units in 0.02 s is 1500. The
        // maximum is kept, so slowing down before release does not spoil a quick stroke. The
        // deltaTime test above prevents division by zero while time stands still.
        peakSpeed = std::max(peakSpeed, idiom::SwipeLength(node(), {step.x, -step.y}) / fw::Time::deltaTime);
    }
}

bool SwipeTracker::FingerNow(fw::Vec2& yUp, fw::Vec2& yDown) const {
    if (fw::Input::touchCount() > 0) {
        yDown = fw::Input::GetTouch(0).position;
    } else if (fw::Input::GetMouseButton(0)) {
        yDown = fw::Input::mousePosition();
    } else {
        // Neither output is written in this case, so callers must test the result before they use
        // them.
        return false;
    }
    yUp = idiom::ScreenYUp(yDown);
    return true;
}

// Only raises flags; lowering them is left to Track. None returns before the log line.
void SwipeTracker::Publish(SwipeDir d, bool log) {
    switch (d) {
        case SwipeDir::Left: swipeLeft = true; break;
        case SwipeDir::Right: swipeRight = true; break;
        case SwipeDir::Up: swipeUp = true; break;
        case SwipeDir::Down: swipeDown = true; break;
        default: return;
    }
    if (log) fw::Log::Info(SwipeText(d));
}

// --- Swipe ------------------------------------------------------------------------------------

void Swipe::Reflect(fw::Reflector& r) {
    ReflectTracker(r, Form::Slash);
    r.field("objColliders", objColliders);
    r.field("distance", distance);
    r.field("each", each);
    r.field("v1", v1);
    r.field("v2", v2);
}

void Swipe::Validate(fw::ValidationReport& report) const {
    if (objColliders.empty()) report.Missing("objColliders");
    for (auto& c : objColliders)
        if (!c) report.Problem("an entry of objColliders is not set");
}

void Swipe::Update() {
    // Track comes first, since everything below judges this frame's delta.
    Track();
    // Each new stroke must cross the dead zone again before it can wipe.
    if (tap || !isDraging) pastDeadZone_ = false;
    // Forgetting the last point on release keeps the sweep from joining one stroke's end to the
    // next one's start.
    if (!isDraging) hasLast_ = false;
    // Slash runs before the block below sets the delta to zero, so it can already wipe in the
    // frame that crosses the distance.
    if (isDraging && !objColliders.empty()) Slash();

    if (swipeDelta.Length() > distance) {
        Publish(SwipeDirection(swipeDelta, true), false);
        // The next decision of this drag is measured from here; slashing stays armed.
        pastDeadZone_ = true;
        fw::Vec2 up, down;
        startTouch = FingerNow(up, down) ? up : fw::Vec2{0, 0};
        // Cleared together with moving startTouch, so the next Track measures only new movement.
        // With a distance of 50, a drag of 60 px reports once and needs more than 50 px again for
        // the next report.
        swipeDelta = {0, 0};
    }
}

void Swipe::Slash() {
    fw::Vec2 up, down;
    if (!FingerNow(up, down)) return;
    fw::Camera* cam = fw::Camera::Main();
    auto world = [cam](fw::Vec2 px) { return cam ? cam->ScreenToWorldPoint(px, 0) : fw::Vec3{px.x, px.y, 0}; };
    fw::Vec3 w = world(down);
    v1 = {w.x, w.y, 75};
    v2 = {w.x, w.y, 100};
    // With `each` the finger's path since the last frame is looked along, so a quick stroke
    // does not jump over a small spot; otherwise only where the finger is now.
    const fw::Vec2 from = each && hasLast_ ? last_ : down;
    // Recorded even while not armed, so the first armed frame sweeps from the previous position
    // and not just its end point.
    last_ = down;
    hasLast_ = true;
    if (!(pastDeadZone_ || swipeDelta.Length() > distance)) return;  // not armed yet
    constexpr float kSweepStepPx = 8;
    // Samples lie at most 8 px apart: a 30 px move gives ceil(3.75) = 4 steps of 7.5 px. The
    // minimum of 1 still tests a finger at rest.
    const int steps = std::max(1, static_cast<int>(std::ceil((down - from).Length() / kSweepStepPx)));
    for (int i = 1; i <= steps; ++i) {
        fw::Vec3 p = i == steps ? w : world(from + (down - from) * (static_cast<float>(i) / steps));
        for (fw::Node* hit : fw::Physics2D::OverlapPointAll({p.x, p.y})) {
            for (auto& entry : objColliders) {
                // Matching goes by node name, not identity, so a node that shares a name with an
                // entry also triggers that entry.
                if (!entry || entry->node()->name != hit->name) continue;
                idiom::HideLevelHint(this);
                if (!each) {
                    for (auto& other : objColliders)
                        if (other) idiom::Hide(other->node());
                    idiom::StepReport(this);
                    return;  // one wipe reports once, however many colliders lie under the finger
                }
                idiom::Hide(entry->node());
                bool left = false;
                // An entry under an inactive parent counts as wiped too. With three spots, the
                // first two hits leave something active and the third sends the report.
                for (auto& other : objColliders) left |= other && other->node()->ActiveInHierarchy();
                if (!left) {
                    idiom::StepReport(this);
                    return;
                }
            }
        }
    }
}

// --- Swipes -----------------------------------------------------------------------------------

void Swipes::Reflect(fw::Reflector& r) {
    ReflectTracker(r, Form::Relay);
    r.field("minLength", minLength);
    r.field("minSpeed", minSpeed);
    r.field("audioSource", audioSource);
    r.field("isSound", isSound);
    r.field("k", k);
    r.handler("test", &Swipes::test);
    r.handler("test_1", &Swipes::test_1);
    r.handler("test_2", &Swipes::test_2);
    r.handler("EndDrag", &Swipes::EndDrag);
    r.handler("DragItem", &Swipes::DragItem);
    r.handler("EndDragItem", &Swipes::EndDragItem);
}

void Swipes::Start() {
    k = 0;
    isSound = false;
    rect = idiom::RectOf(node());
    _boolDum = false;
    // Static flags outlive the component, so a swipe from an earlier run could otherwise count at
    // once.
    flags::Swipes::ClearAtStart();
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = isDraging = false;
    audioSource = idiom::OwnAudioSource(this);
}

// Only measures; the handlers judge the delta and speed left by the latest call.
void Swipes::Update() { Track(); }

void Swipes::test() {
    if (!Deliberate()) return;
    // The latch is set only if the sound really played, so a failed attempt is tried again on the
    // next swipe.
    if (!isSound && idiom::PlayOwnSound(audioSource)) isSound = true;
    SwipeDir d = SwipeDirection(swipeDelta);
    // Sets this instance's flags, which Track can clear. The static ones below are separate and
    // stay up until something lowers them.
    Publish(d);
    switch (d) {
        case SwipeDir::Left: swipeL = swipe = true; break;
        case SwipeDir::Right: swipeR = swipe = true; break;
        case SwipeDir::Up: swipeU = swipe = true; break;
        case SwipeDir::Down: swipeD = swipe = true; break;
        default: break;
    }
}

void Swipes::test_1() {
    if (!Deliberate()) return;
    idiom::PlayOwnSound(audioSource);
    // Exact diagonals, and a zero delta, raise nothing, in line with SwipeDirection's None.
    if (std::fabs(swipeDelta.x) == std::fabs(swipeDelta.y)) return;
    swipe = true;
    fw::Log::Info("Cat");
}

void Swipes::test_2() {
    if (!Deliberate()) return;
    idiom::PlayOwnSound(audioSource);
    // Direction plays no part here, and a separate flag keeps this swipe apart from those of test
    // and test_1.
    swipe1 = true;
    fw::Log::Info("Cat1");
}

bool& Swipes::Flag(const std::string& direction) {
    if (direction == "left") return swipeL;
    if (direction == "right") return swipeR;
    if (direction == "up") return swipeU;
    if (direction == "down") return swipeD;
    // Any other text, the empty one included, selects the general flag, so a misspelt direction
    // goes unnoticed unless KnownDirection is asked first. The reference lets a caller lower the
    // flag as well as read it.
    return swipe;
}

bool Swipes::KnownDirection(const std::string& direction) {
    return direction.empty() || direction == "left" || direction == "right" || direction == "up" ||
           direction == "down";
}

// The four static direction flags are left as they are.
void Swipes::EndDrag() { swipe = false; }

void Swipes::DragItem() {
    fw::Log::Info("Drag");
    // Drag events repeat, and only the first since Start raises _boolDum, as nothing else here
    // resets k.
    if (++k == 1) _boolDum = true;
}

void Swipes::EndDragItem() { _boolDum = false; }

// --- Swipes_1 and SwipeRoll -------------------------------------------------------------------

void Swipes_1::Reflect(fw::Reflector& r) {
    ReflectTracker(r, Form::Relay);
    r.field("minLength", minLength);
    r.field("minSpeed", minSpeed);
    r.field("Circle", Circle);
    r.handler("test", &Swipes_1::test);
}

void Swipes_1::Start() {
    _boolDum = false;
    flags::Swipes_1::ClearAtStart();
    rect = idiom::RectOf(node());
}

void Swipes_1::Update() { Track(); }

void Swipes_1::test() {
    if (!Deliberate()) return;
    SwipeDir d = SwipeDirection(swipeDelta);
    Publish(d);
    // Every clear direction raises swipe, and Down raises swipeD as well; an exact tie raises
    // neither.
    if (d != SwipeDir::None) swipe = true;
    if (d == SwipeDir::Down) swipeD = true;
}

void SwipeRoll::Reflect(fw::Reflector& r) {
    ReflectTracker(r, Form::Relay);
    r.field("minLength", minLength);
    r.field("minSpeed", minSpeed);
    r.handler("test", &SwipeRoll::test);
}

void SwipeRoll::Start() {
    flags::SwipeRoll::ClearAtStart();
    rect = idiom::RectOf(node());
}

void SwipeRoll::Update() { Track(); }

void SwipeRoll::test() {
    if (!Deliberate()) return;
    SwipeDir d = SwipeDirection(swipeDelta);
    Publish(d);
    // Stays up until MoveSwipe_Roll counts and clears it, so two downward swipes before its next
    // frame count as one.
    if (d == SwipeDir::Down) swipeD = true;
}

}  // namespace game
