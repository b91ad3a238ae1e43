/*
 * Plays endings and small scale animations, in two patterns. Each watcher polls a static flag in
 * FixedUpdate; Once latches its _boolItem, RaiseEnding sets the shared ending flags in the same
 * step, and a DelayItem routine swaps the pictures 0.5 to 1 s later. The self-running effects
 * share SelfRunningEffect::Start, which keeps the rectangle and then hands over to the subclass's
 * Play. The chicken and apple handlers run beside this and have no part in the ending.
 */
#include "behaviours/ScaleEffects.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "core/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(ScaleObj);
FW_REGISTER(ScaleApple);
FW_REGISTER(ScaleSmall);
FW_REGISTER(ScaleX);
FW_REGISTER(ScaleTrue);
FW_REGISTER(ScaleButton);
FW_REGISTER(Circle);

namespace {
// The watchers' one-time test: the watched flag is up and this watcher has not acted yet.
bool Once(bool& done, bool watched) {
    // The latch lives in the caller's field, passed by reference, and the watcher's WantsFrame
    // reads the same field, so after the first true no more frames are asked for. The watched flag
    // is not lowered here; without the latch the ending would start again on each physics step.
    if (done || !watched) return false;
    done = true;
    return true;
}

// The ending flags every watcher here raises (withOther: Other's _boolOther too).
void RaiseEnding(bool withOther) {
    // ScaleApple and ScaleSmall pass true for withOther, ScaleObj and Circle pass false.
    idiom::SignalSolved();
    if (withOther) Other::_boolOther = true;
}
}  // namespace

// --- ScaleObj ---------------------------------------------------------------------------------

void ScaleObj::Reflect(fw::Reflector& r) {
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Obj3", Obj3);
    r.field("_boolItem", _boolItem);
    r.field("v", v);
    r.field("v1", v1);
    r.field("Chicken", Chicken);
    r.field("Fire", Fire);
    r.field("ParentChicken", ParentChicken);
    r.field("ParentChicken1", ParentChicken1);
    r.handler("DragChiken", &ScaleObj::DragChiken);
    r.handler("EndDragChiken", &ScaleObj::EndDragChiken);
}

void ScaleObj::Validate(fw::ValidationReport& report) const {
    // The end pictures are needed in every use, since the watcher runs whether or not a handler is
    // bound. The chicken's nodes matter only to the drag handlers.
    idiom::Need(report, {{"Obj1", &Obj1}, {"Obj2", &Obj2}, {"Obj3", &Obj3}});
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "DragChiken", {{"Chicken", &Chicken}, {"ParentChicken1", &ParentChicken1}});
    idiom::NeedFor(report, bound, "EndDragChiken", {{"Chicken", &Chicken}, {"ParentChicken", &ParentChicken}});
}

void ScaleObj::Start() {
    // The field is reflected, so a stored true would otherwise mark the watcher as done before it
    // began.
    _boolItem = false;
    v = idiom::DefaultPosition(Chicken);
    v1 = idiom::DefaultPosition(Fire);
}

void ScaleObj::FixedUpdate() {
    if (!Once(_boolItem, flags::Lv19_Zoom::_boolItem)) return;
    // The flags go up now and the pictures change 0.6 s later, so code that reacts to the flags
    // can't count on the new pictures being visible yet.
    RaiseEnding(false);
    StartRoutine(DelayItem());
}

fw::Routine ScaleObj::DelayItem() {
    co_await fw::WaitSeconds(0.6f);
    idiom::Swap(Obj1, Obj2);
    idiom::Show(Obj3);
}

// Dragging does not touch _boolItem, so it neither solves the level nor holds up the ending.
void ScaleObj::DragChiken() { idiom::DragFollowWithParent(Chicken, ParentChicken1); }

void ScaleObj::EndDragChiken() {
    // The parent is restored before the position, because v is a local position and would land
    // elsewhere under the drag parent.
    idiom::ReturnToHomeParent(Chicken, ParentChicken);
    idiom::SnapBack(Chicken, v);
    idiom::PlayFailSound();
}

// --- ScaleApple -------------------------------------------------------------------------------

void ScaleApple::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("rect", rect);
    r.field("rectApple", rectApple);
    r.field("_boolItem", _boolItem);
    r.field("Apple", Apple);
    r.field("Effect", Effect);
    r.handler("TapApple", &ScaleApple::TapApple);
}

void ScaleApple::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Obj1", &Obj1}, {"Effect", &Effect}});
    idiom::NeedFor(report, idiom::BoundHandlers(this), "TapApple", {{"Apple", &Apple}});
}

void ScaleApple::Start() {
    rect = idiom::RectOf(Obj);
    rectApple = idiom::RectOf(Apple);
}

void ScaleApple::FixedUpdate() {
    if (!Once(_boolItem, flags::Lv22_Zoom::_boolItem)) return;
    RaiseEnding(true);
    // The effect vanishes at once, while the picture stays for another second until DelayItem
    // swaps it.
    idiom::Hide(Effect);
    // Lowers the static flag that the Swipes handlers raise, so a swipe registered during the
    // pinch does not stay up into the ending. A later swipe can raise it again.
    Swipes::swipe = false;
    StartRoutine(DelayItem());
}

fw::Routine ScaleApple::DelayItem() {
    co_await fw::WaitSeconds(1.f);
    idiom::Swap(Obj, Obj1);
}

// Decoration only: no flag is read or changed, so tapping has no effect on the watcher.
void ScaleApple::TapApple() { idiom::RockZ(Apple, 2.5f, -2.5f, 0.15f, 3); }

// --- ScaleSmall -------------------------------------------------------------------------------

void ScaleSmall::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("PostItem", PostItem);
    r.field("Cord_befor", Cord_befor);
    r.field("Cord_affter", Cord_affter);
    r.field("rect", rect);
    r.field("_boolItem", _boolItem);
    r.field("Post", Post);
    r.field("audioSource", audioSource);
}

void ScaleSmall::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord_befor", &Cord_befor}, {"Cord_affter", &Cord_affter}});
}

void ScaleSmall::Start() {
    rect = idiom::RectOf(Obj);
    audioSource = idiom::OwnAudioSource(this);
}

void ScaleSmall::FixedUpdate() {
    if (!Once(_boolItem, flags::Lv23_Zoom::_boolItem)) return;
    // Sound and flags share this physics step; the cord pictures follow 0.5 s later. The audio
    // source was fetched in Start, which therefore has to come first.
    idiom::PlayOwnSound(audioSource, nullptr, true);
    RaiseEnding(true);
    StartRoutine(DelayItem());
}

fw::Routine ScaleSmall::DelayItem() {
    co_await fw::WaitSeconds(0.5f);
    idiom::Swap(Cord_befor, Cord_affter);
}

// --- Circle -----------------------------------------------------------------------------------

void Circle::Reflect(fw::Reflector& r) {
    r.field("Circles", Circles);
    r.field("Ball", Ball);
    r.field("ButtonSwipe", ButtonSwipe);
    r.field("rect1", rect1);
    r.field("Tool", Tool);
    r.field("Tool1", Tool1);
    r.field("Ball1", Ball1);
    r.field("Ball2", Ball2);
    r.field("rect", rect);
    r.field("audioSource", audioSource);
    r.field("_boolItem", _boolItem);
}

void Circle::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Tool", &Tool}, {"Tool1", &Tool1}, {"Ball1", &Ball1}, {"Ball2", &Ball2}});
}

void Circle::Start() {
    // Cleared for the same reason as in ScaleObj: the value is reflected and would otherwise block
    // Once.
    _boolItem = false;
    rect = idiom::RectOf(node());
    audioSource = idiom::OwnAudioSource(this);
}

void Circle::FixedUpdate() {
    if (!Once(_boolItem, flags::Lv18_Zoom::_boolItem)) return;
    idiom::PlayOwnSound(audioSource, nullptr, true);
    RaiseEnding(false);
    StartRoutine(DelayItem());
}

fw::Routine Circle::DelayItem() {
    co_await fw::WaitSeconds(1.f);
    // Both swaps happen in one resumption of the routine, so the new tool is not shown beside the
    // old ball.
    idiom::Swap(Tool, Tool1);
    idiom::Swap(Ball1, Ball2);
}

// --- self-running pops and pulses -------------------------------------------------------------

void SelfRunningEffect::Reflect(fw::Reflector& r) { r.field("rect", rect); }

// The rectangle is stored before Play, so an override may use it. A subclass that overrides Start
// must call this one, or its animation never begins.
void SelfRunningEffect::Start() {
    rect = idiom::RectOf(node());
    Play();
}

void ScaleX::Play() {
    // Each leg starts from the scale the node has at that moment, so the growth is visible only if
    // the node begins at a scale other than 1.
    fw::Tw::Sequence()
        ->Append(fw::Tw::Scale(node(), fw::Vec3{1, 1, 0}, 0.3f))
        ->Append(fw::Tw::Scale(node(), fw::Vec3{0, 0, 0}, 0.3f));
    // The two legs end at 0.3 + 0.3 = 0.6 s. The extra 0.08 s lets the sequence finish before its
    // node is destroyed; lengthen a leg and this delay must grow too.
    Delay(0.68f, [this] { node()->Destroy(); });
}

void ScaleTrue::Play() {
    fw::Tw::Sequence()->Append(fw::Tw::Scale(node(), fw::Vec3{1, 1, 0}, 1.f));
    // The delay equals the length of the growth, so full size is reached but not held.
    Delay(1.f, [this] { node()->Destroy(); });
}

void ScaleButton::Play() {
    // Unlike the pops there is no timed removal. One second to 1.3 and one second back to the
    // starting scale make a 2 s period, repeated without end because of the -1.
    fw::Tw::Scale(node(), fw::Vec3{1.3f, 1.3f, 0}, 1.f)
        ->SetEase(fw::Ease::Linear)
        ->SetLoops(-1, fw::LoopType::Yoyo);
}

}  // namespace game
