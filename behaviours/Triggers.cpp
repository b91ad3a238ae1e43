/*
 * Turns 2D trigger contacts into static flags and one-off or repeating scene changes. A contact is
 * first filtered by the other collider's name or tag; a match then sets a flag, starts tweens or
 * starts a routine that goes on after the contact. The simple zones share the Follow helper, while
 * TriggerExit uses its own flag as a latch and TriggerPaint keeps two routines running in turn.
 * TriggerCat is driven by touches rather than contacts: its drag handler tests the touch points
 * against colliders itself.
 */
#include "behaviours/Triggers.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/RopeEffects.h"
#include "behaviours/TrueFall.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Trigger);
FW_REGISTER(TriggerObj);
FW_REGISTER(Trigger_Paint);
FW_REGISTER(Trigger_Stick);
FW_REGISTER(TriggerExit);
FW_REGISTER(TriggerPaint);
FW_REGISTER(TriggerCat);

namespace {
constexpr const char* kHitLog = "va cham";

// Stops the shared broom swing of the level (the last one RotateBroom started).
void StopBroom() {
    // The pointer is static and may be unset, so it is tested before use.
    if (RotateBroom::tween) RotateBroom::tween->Kill();
}

// Contact-flag zones: the flag follows the overlaps of colliders that match.
void Follow(bool& flag, bool matches, bool on, const char* logText) {
    // A collider that does not match leaves the flag alone, so an unrelated one going out cannot
    // clear it. The flag records the last matching event and is not a count of overlaps.
    if (!matches) return;
    fw::Log::Info(logText);
    flag = on;
}
}  // namespace

// --- Trigger ---------------------------------------------------------------------------------

void Trigger::Reflect(fw::Reflector& r) { r.field("rect", rect); }

void Trigger::Start() {
    // The flag is static and outlives this node, so without the clear a value from an earlier
    // level could still be up.
    flags::Trigger::ClearAtStart();
    rect = idiom::RectOf(node());
}

void Trigger::OnTriggerEnter2D(const fw::Contact2D& c) {
    Follow(_bool, c.otherName == "Lake", true, kHitLog);
    if (c.otherName == "Play") {
        // Both tweens start together on the same contact. There is no latch here, so a further
        // contact with "Play" starts them again from wherever the node is.
        fw::Tw::LocalMove(node(), {204, -434, 0}, 2.5f)->SetEase(fw::Ease::Linear);
        fw::Tw::LocalRotateZ(node(), 0, 15.f);
    }
}

// --- TriggerObj, Trigger_Paint, Trigger_Stick ------------------------------------------------

void TriggerObj::Reflect(fw::Reflector&) {}
void TriggerObj::Start() { flags::TriggerObj::ClearAtStart(); }
void TriggerObj::OnTriggerEnter2D(const fw::Contact2D& c) {
    Follow(_boolObj, c.otherTag == "other", true, kHitLog);
}
void TriggerObj::OnTriggerExit2D(const fw::Contact2D& c) {
    Follow(_boolObj, c.otherTag == "other", false, "Exit");
}

void Trigger_Paint::Reflect(fw::Reflector&) {}
void Trigger_Paint::Start() { flags::Trigger_Paint::ClearAtStart(); }
void Trigger_Paint::OnTriggerEnter2D(const fw::Contact2D& c) {
    Follow(_boolPaint, c.otherTag == "paint", true, kHitLog);
}
void Trigger_Paint::OnTriggerExit2D(const fw::Contact2D& c) {
    Follow(_boolPaint, c.otherTag == "paint", false, "Exit va cham");
}

void Trigger_Stick::Reflect(fw::Reflector&) {}
void Trigger_Stick::Start() { flags::Trigger_Stick::ClearAtStart(); }
void Trigger_Stick::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherName == "Box") _boolBox = true;
}

// --- TriggerExit -----------------------------------------------------------------------------

void TriggerExit::Reflect(fw::Reflector& r) {
    r.field("t", t);
    r.field("t1", t1);
    r.field("Scream1", Scream1);
    r.field("Scream2", Scream2);
    r.field("TriggerItem", TriggerItem);
    r.field("Effect", Effect);
}

void TriggerExit::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Scream1", &Scream1},
                         {"Scream2", &Scream2},
                         {"TriggerItem", &TriggerItem},
                         {"Effect", &Effect}});
}

void TriggerExit::Start() { flags::TriggerExit::ClearAtStart(); }

void TriggerExit::OnTriggerEnter2D(const fw::Contact2D& c) {
    // _boolTrigger doubles as a latch: it goes up before the other effects, so a second "other"
    // collider returns here and the solved signal and DelayScream are not repeated.
    if (c.otherTag != "other" || _boolTrigger) return;
    fw::Log::Info(kHitLog);
    _boolTrigger = true;
    idiom::Hide(TriggerItem.get());
    idiom::Hide(Effect.get());
    idiom::SignalSolved();
    StartRoutine(DelayScream());
}

fw::Routine TriggerExit::DelayScream() {
    // Only the scream change waits; the hiding and the solved signal have already happened in the
    // contact frame.
    co_await fw::WaitSeconds(t1);
    idiom::Swap(Scream1.get(), Scream2.get());
}

// --- TriggerPaint ----------------------------------------------------------------------------

void TriggerPaint::Reflect(fw::Reflector& r) {
    r.field("t", t);
    r.field("I_Paint", I_Paint);
}

void TriggerPaint::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"I_Paint", &I_Paint}});
}

void TriggerPaint::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag != "paint") return;
    fw::Log::Info(kHitLog);
    StartRoutine(DelayPaint());
}

// DelayPaint and DelayPaint_1 start each other, so a single contact sets up a repeating cycle that
// no code in this class ends. With t = 1, I_Paint shows at 1 s, the broom stops at 3 s, I_Paint is
// shown again at 4 s and the broom is stopped again at 6 s.
fw::Routine TriggerPaint::DelayPaint() {
    co_await fw::WaitSeconds(t);
    idiom::Show(I_Paint.get());
    StartRoutine(DelayPaint_1());
}

fw::Routine TriggerPaint::DelayPaint_1() {
    co_await fw::WaitSeconds(2.f);
    // Repeated in each round, so a swing started since the last round is stopped as well.
    StopBroom();
    Player::_boolPlayer = true;
    StartRoutine(DelayPaint());
}

// --- TriggerCat ------------------------------------------------------------------------------

void TriggerCat::Reflect(fw::Reflector& r) {
    r.field("particle", particle);
    r.handler("Drag", &TriggerCat::Drag);
}

void TriggerCat::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"particle", &particle}});
}

void TriggerCat::Drag() {
    fw::Camera* cam = fw::Camera::Main();
    // Without a main camera a touch cannot be turned into a world point, so the event is dropped.
    if (!cam) return;
    for (int i = 0; i < fw::Input::touchCount(); ++i) {
        fw::Touch touch = fw::Input::GetTouch(i);
        // Drag can run many times while a finger is held; accepting only Began keeps one press
        // from making a copy at each event. Two fingers that go down in the same frame are handled
        // one by one and can give two copies.
        if (touch.phase != fw::TouchPhase::Began) continue;
        // The scene is flat: a ray from the camera through the touch meets what lies under
        // the touch's world point.
        fw::Vec3 p = cam->ScreenToWorldPoint(touch.position, idiom::kDragDepth);
        // Whatever collider lies under the point will do; it is not compared with this node.
        if (!fw::Physics2D::OverlapPoint(p.xy())) continue;
        if (fw::Node* copy = fw::Resources::Instantiate(particle.get(), nullptr)) {
            // The copy takes this node's place and rotation, not the touched point p, which serves
            // only for the hit test.
            copy->SetPosition(node()->Position());
            copy->SetRotation(node()->Rotation());
        }
        fw::Log::Info("Ray cat");
    }
}

}  // namespace game
