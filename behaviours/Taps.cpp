/*
 * Runs small tap puzzles: a pointer event calls a handler, which counts or tests its state,
 * changes nodes at once, and leaves the delayed part to a routine that waits a fixed time. The end
 * of a level is announced through SignalSolved or static flags shared with other behaviours, not
 * by a direct call. Reflect exposes the fields and handlers by name, Validate reports references
 * the template left unset, and Start, in the classes that have one, stores the components or rest
 * position used later. Where a step must happen once, a counter or done flag kept on the component
 * guards it.
 */
#include "behaviours/Taps.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/TrueFall.h"
#include "core/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

namespace game {

FW_REGISTER(TapObj);
FW_REGISTER(TapObj_1);
FW_REGISTER(TapObj_2);
FW_REGISTER(TapOther);
FW_REGISTER(TapOther_1);
FW_REGISTER(TapButton);
FW_REGISTER(TapButton1);
FW_REGISTER(TapCoca);
FW_REGISTER(TapLadder);
FW_REGISTER(TapBalloon);

// --- TapObj -----------------------------------------------------------------------------------

void TapObj::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("EffecLove", EffecLove);
    r.field("rect", rect);
    r.field("audioSource", audioSource);
    r.field("k", k);
    r.handler("TapObject", &TapObj::TapObject);
}

void TapObj::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"EffecLove", &EffecLove}});
}

void TapObj::Start() {
    rect = idiom::RectOf(Obj);
    audioSource = idiom::OwnAudioSource(this);
}

// The counter is the lock: it rises on every tap, but only the tap that makes it 1 gets past the
// first line. The fall, the flags and the sound therefore happen once per component.
void TapObj::TapObject() {
    if (++k != 1) return;
    idiom::LetFall(Obj);
    idiom::Hide(EffecLove);
    idiom::SignalSolved();
    Other::_boolOther = true;
    idiom::PlayOwnSound(audioSource);
}

// --- TapObj_1 ---------------------------------------------------------------------------------

void TapObj_1::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("Obj", Obj);
    r.field("audioSource", audioSource);
    r.handler("TapObject", &TapObj_1::TapObject);
}

void TapObj_1::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"Obj", &Obj}}); }

void TapObj_1::Start() {
    rect = idiom::RectOf(Obj);
    audioSource = idiom::OwnAudioSource(this);
}

// There is no counter here, so each tap asks for the fall again and plays both the shared tap
// sound and the component's own sound.
void TapObj_1::TapObject() {
    idiom::PlayTapSound();
    idiom::LetFall(Obj);
    idiom::PlayOwnSound(audioSource);
}

// --- TapObj_2 ---------------------------------------------------------------------------------

void TapObj_2::Reflect(fw::Reflector& r) {
    r.field("k", k);
    r.field("a", a);
    r.field("b", b);
    r.field("c", c);
    r.field("v1", v1);
    r.field("v2", v2);
    r.field("v3", v3);
    r.field("Obj", Obj);
    r.field("rect", rect);
    r.handler("TapObject_2", &TapObj_2::TapObject_2);
}

void TapObj_2::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"Obj", &Obj}}); }

void TapObj_2::Start() { rect = idiom::RectOf(Obj); }

// A tap counts even when Obj is missing, so the fourth still raises the win flag. Taps after the
// fourth take the same branch again, which only repeats the hide and the flag.
void TapObj_2::TapObject_2() {
    ++k;
    // This test must stay ahead of the table lookups below: it keeps k - 1 within 0 to 2, the only
    // valid indexes of the three-entry arrays.
    if (k >= 4) {
        idiom::Hide(Obj);
        Player::_boolPlayer = true;
        return;
    }
    if (!Obj) return;
    const float scaleY[] = {a, b, c};
    // Scale and position are read with the same index, so they stay paired: the second tap has k =
    // 2, reads index 1, and applies b together with v2.
    const fw::Vec2 at[] = {v1, v2, v3};
    // The stretch is immediate: scale y and the local position of this step, z 0.
    Obj->localScale.y = scaleY[k - 1];
    Obj->localPosition = {at[k - 1].x, at[k - 1].y, 0};
}

// --- TapOther ---------------------------------------------------------------------------------

void TapOther::Reflect(fw::Reflector& r) {
    r.field("Trees1", Trees1);
    r.field("Trees2", Trees2);
    r.field("nc1", nc1);
    r.field("nc2", nc2);
    r.field("Cat1", Cat1);
    r.field("Cat2", Cat2);
    r.field("Door", Door);
    r.field("audioSource", audioSource);
    r.field("Cat", Cat);
    r.field("Bell", Bell);
    r.field("boolItem", boolItem);
    r.field("anim", anim);
    r.handler("Tap_Other", &TapOther::Tap_Other);
    r.handler("TapCat", &TapOther::TapCat);
    r.handler("TapBell", &TapOther::TapBell);
}

// The three handlers can sit on separate nodes, each with its own component, so a reference is
// required only when the handler that uses it is bound. A node that only rings the bell is not
// asked for the trees.
void TapOther::Validate(fw::ValidationReport& report) const {
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "Tap_Other",
                   {{"Trees1", &Trees1}, {"Trees2", &Trees2}, {"nc1", &nc1}, {"nc2", &nc2}});
    idiom::NeedFor(report, bound, "TapCat", {{"Cat1", &Cat1}, {"Cat2", &Cat2}});
    idiom::NeedClipsFor(report, bound, "TapCat", {{"Cat", &Cat}});
    idiom::NeedClipsFor(report, bound, "TapBell", {{"Bell", &Bell}});
}

void TapOther::Start() { audioSource = idiom::OwnAudioSource(this); }

void TapOther::Tap_Other() {
    idiom::PlayTapSound();
    idiom::Swap(Trees1, Trees2);
    idiom::Swap(nc1, nc2);
    idiom::SignalSolved();
}

// The cat changes now and changes back through DelayOther. Unlike Tap_Other, this handler raises
// no ending flag.
void TapOther::TapCat() {
    idiom::PlayOwnSound(audioSource, Cat);
    idiom::Swap(Cat1, Cat2);
    StartRoutine(DelayOther());
}

void TapOther::TapBell() { idiom::PlayOwnSound(audioSource, Bell); }

// The arguments are the reverse of those in TapCat, which is what undoes its swap after two
// seconds.
fw::Routine TapOther::DelayOther() {
    co_await fw::WaitSeconds(2.f);
    idiom::Swap(Cat2, Cat1);
}

// --- TapOther_1 -------------------------------------------------------------------------------

void TapOther_1::Reflect(fw::Reflector& r) {
    r.field("a", a);
    r.field("b", b);
    r.field("t", t);
    r.field("Str", Str);
    r.field("skeletonOther", skeletonOther);
    r.field("rect", rect);
    r.handler("Tap_Other1", &TapOther_1::Tap_Other1);
}

// The skeleton is looked for on the component's own node because Start fetches it from there; it
// is not a field that the template has to fill.
void TapOther_1::Validate(fw::ValidationReport& report) const {
    if (Str.empty()) report.Missing("Str");
    if (!GetComponent<fw::SkeletonGraphic>()) report.Problem("its node has no SkeletonGraphic");
}

void TapOther_1::Start() {
    rect = idiom::RectOf(node());
    skeletonOther = GetComponent<fw::SkeletonGraphic>();
}

void TapOther_1::Tap_Other1() {
    idiom::StartAnimation(skeletonOther, Str);
    StartRoutine(DelayOther());
}

// The walk begins half a second after the animation does. Its target is an absolute local
// position, so another tap heads for the same point instead of walking further.
fw::Routine TapOther_1::DelayOther() {
    co_await fw::WaitSeconds(0.5f);
    fw::Tw::LocalMove(node(), {a, b, 0}, t)->SetEase(fw::Ease::Linear);
}

// --- TapButton --------------------------------------------------------------------------------

void TapButton::Reflect(fw::Reflector& r) {
    r.field("WaterHot", WaterHot);
    r.field("Water", Water);
    r.field("ButtonCold", ButtonCold);
    r.field("ButtonHot", ButtonHot);
    r.field("WaterCold", WaterCold);
    r.field("Cold", Cold);
    r.field("Cold1", Cold1);
    r.field("Hot", Hot);
    r.field("Hot1", Hot1);
    r.field("Nc1", Nc1);
    r.field("Nc2", Nc2);
    r.field("Effect", Effect);
    r.field("k", k);
    r.field("k1", k1);
    r.field("audioSource", audioSource);
    r.field("hotBtn", hotBtn);
    r.field("coldBtn", coldBtn);
    r.field("_boolItem", _boolItem);
    r.handler("TapItem", &TapButton::TapItem);
    r.handler("TapItem1", &TapButton::TapItem1);
}

// Each button's needs are checked only if its handler is bound, so a component used for the hot
// button alone needs just its clip.
void TapButton::Validate(fw::ValidationReport& report) const {
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "TapItem",
                   {{"Water", &Water}, {"WaterCold", &WaterCold}, {"Cold", &Cold}, {"Cold1", &Cold1},
                    {"Hot", &Hot}, {"Hot1", &Hot1}, {"Nc1", &Nc1}, {"Nc2", &Nc2}, {"Effect", &Effect}});
    idiom::NeedClipsFor(report, bound, "TapItem", {{"coldBtn", &coldBtn}});
    idiom::NeedClipsFor(report, bound, "TapItem1", {{"hotBtn", &hotBtn}});
}

void TapButton::Start() { audioSource = idiom::OwnAudioSource(this); }

// With k starting at 0, the first tap makes it 1, which is odd, so the water runs and _boolItem is
// set. From then on the first line stops further taps before they sound or count. The pictures
// change at once, while the win waits in DelayWin.
void TapButton::TapItem() {
    if (_boolItem) return;
    idiom::PlayOwnSound(audioSource, coldBtn);
    if (++k % 2 == 0) return;
    idiom::Swap(Cold, Cold1);
    _boolItem = true;
    idiom::Show(Water);
    idiom::Show(Hot);
    idiom::Hide(Hot1);
    StartRoutine(DelayWin());
}

// The hot button shares the done flag with the cold one, so it falls silent as soon as the cold
// tap has been accepted, before the win is raised.
void TapButton::TapItem1() {
    if (!_boolItem) idiom::PlayOwnSound(audioSource, hotBtn);
}

// The last picture changes come before the flags, so the final scene is already set when a watcher
// sees any of the three.
fw::Routine TapButton::DelayWin() {
    co_await fw::WaitSeconds(1.6f);
    idiom::Show(WaterCold);
    idiom::Swap(Nc1, Nc2);
    idiom::Hide(Effect);
    Player::_boolPlayer = true;
    flags::Lv17_Hint::_boolHintOff = true;
    TrueFall::_boolTrue = true;
}

// --- TapButton1 -------------------------------------------------------------------------------

void TapButton1::Reflect(fw::Reflector& r) {
    r.field("Fire", Fire);
    r.field("k", k);
    r.field("k1", k1);
    r.handler("TapButton", &TapButton1::TapButton);
    r.handler("TapButton_1", &TapButton1::TapButton_1);
}

void TapButton1::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"Fire", &Fire}}); }

// Each of the first four taps adds 0.3 to the x and y scale and leaves z alone: a fire that starts
// at 1 grows to 1.3, 1.6, 1.9 and 2.2. The win depends on the count only, so it is raised even if
// Fire is missing.
void TapButton1::TapButton() {
    if (++k > 4) return;
    if (Fire) Fire->localScale = Fire->localScale + fw::Vec3{0.3f, 0.3f, 0};
    if (k == 4) Player::_boolPlayer = true;
}

// This button has its own counter, so blinking the fire does not advance the win count. Odd taps
// hide the fire and even taps show it, which assumes that it starts visible.
void TapButton1::TapButton_1() {
    if (++k1 % 2 == 0) idiom::Show(Fire);
    else idiom::Hide(Fire);
}

// --- TapCoca ----------------------------------------------------------------------------------

void TapCoca::Reflect(fw::Reflector& r) {
    r.field("rect1", rect1);
    r.field("rect", rect);
    r.field("k", k);
    r.field("k1", k1);
    r.field("Coca_befor", Coca_befor);
    r.field("Coca_affter", Coca_affter);
    r.field("TargetCoca", TargetCoca);
    r.field("Effect", Effect);
    r.field("_boolItem", _boolItem);
    r.field("audioSource", audioSource);
    r.field("v", v);
    r.handler("Tap_Coca", &TapCoca::Tap_Coca);
    r.handler("DragCoca", &TapCoca::DragCoca);
    r.handler("DragExit", &TapCoca::DragExit);
}

void TapCoca::Validate(fw::ValidationReport& report) const {
    idiom::NeedFor(report, idiom::BoundHandlers(this), "DragExit",
                   {{"Coca_befor", &Coca_befor}, {"Coca_affter", &Coca_affter}, {"Effect", &Effect}});
}

void TapCoca::Start() {
    audioSource = idiom::OwnAudioSource(this);
    rect = idiom::RectOf(node());
    // The rest position is taken once, before any drag, because DragExit returns the bottle to it
    // each time.
    v = idiom::DefaultPosition(node());
}

// This counts entries, not distinct nodes: leaving a node and entering it again adds one more. The
// total carries over from one drag to the next.
void TapCoca::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag == "other") ++k1;
}

void TapCoca::Tap_Coca() {
    ++k;
    // Harder each time: the third and later shakes are wider, quicker and sound first.
    const bool hard = k >= 3;
    // The swing is 2 on the first tap, 3 on the second and stays at 4 from the third on. Tapping
    // only shakes the bottle; it adds nothing to the contacts that DragExit needs.
    const float x = hard ? 4.f : static_cast<float>(k + 1);
    if (hard) idiom::PlayOwnSound(audioSource, nullptr, true);
    idiom::RockZ(node(), -x, x, hard ? 0.12f : 0.15f, hard ? 4 : 3);
    if (!hard) idiom::PlayOwnSound(audioSource, nullptr, true);
}

// Once the puzzle is done the bottle no longer follows the finger, and _boolTarget keeps the true
// that the last DragExit gave it.
void TapCoca::DragCoca() {
    if (_boolItem) return;
    _boolTarget = false;
    idiom::DragFollow(node());
}

// The bottle goes back to rest whether or not the drag wins. The contacts are tested afterwards:
// with k1 at 2 nothing more happens, with 3 the puzzle is solved. The done flag then locks both
// drag handlers, so DelayItem starts once.
void TapCoca::DragExit() {
    if (_boolItem) return;
    _boolTarget = true;
    idiom::SnapBack(node(), v);
    if (k1 <= 2) return;
    idiom::Hide(Effect);
    idiom::SignalSolved();
    _boolItem = true;
    StartRoutine(DelayItem());
}

fw::Routine TapCoca::DelayItem() {
    co_await fw::WaitSeconds(0.5f);
    idiom::Swap(Coca_befor, Coca_affter);
}

// --- TapLadder --------------------------------------------------------------------------------

void TapLadder::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("k", k);
    r.field("v", v);
    r.field("t", t);
    r.field("Play", Play);
    r.field("Level7", Level7);
    r.field("L1", L1);
    r.field("L2", L2);
    r.field("Effect", Effect);
    r.field("audioSource", audioSource);
    r.handler("Tap_Ladder", &TapLadder::Tap_Ladder);
}

void TapLadder::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Play", &Play}, {"Level7", &Level7}, {"L1", &L1}, {"L2", &L2},
                         {"Effect", &Effect}});
}

void TapLadder::Start() {
    audioSource = idiom::OwnAudioSource(this);
    rect = idiom::RectOf(node());
    rect1 = idiom::RectOf(Play);
}

// The tap sound plays on every tap, but the wobble stops after the third. Since k keeps rising, it
// equals 3 only once and the climb cannot be started twice.
void TapLadder::Tap_Ladder() {
    idiom::PlayTapSound();
    ++k;
    if (k > 3) return;
    // Wider each time: 2, 3, then 5 degrees.
    const float x = k == 3 ? 5.f : static_cast<float>(k + 1);
    idiom::RockZ(node(), x, -x, 0.15f, 3);
    idiom::PlayOwnSound(audioSource);
    if (k == 3) StartRoutine(DelayLadder());
}

fw::Routine TapLadder::DelayLadder() {
    co_await fw::WaitSeconds(1.3f);
    if (Play) {
        // The new parent has to be set before the move starts, because v is a local position and
        // is meant in Level7's space.
        Play->SetParent(Level7, true);
        fw::Tw::LocalMove(Play, {v.x, v.y, 0}, t)->SetEase(fw::Ease::Linear);
    }
    // The routine does not wait for the walk to end: the level is reported solved and the pictures
    // are swapped while the character is still moving for t seconds.
    idiom::Hide(Effect);
    idiom::SignalSolved();
    idiom::Swap(L1, L2);
}

// --- TapBalloon -------------------------------------------------------------------------------

void TapBalloon::Reflect(fw::Reflector& r) {
    r.field("k", k);
    r.field("Ball1", Ball1);
    r.field("Ball2", Ball2);
    r.field("Ball3", Ball3);
    r.handler("TapItem_1", &TapBalloon::TapItem_1);
    r.handler("TapItem_2", &TapBalloon::TapItem_2);
    r.handler("TapItem_3", &TapBalloon::TapItem_3);
}

void TapBalloon::Validate(fw::ValidationReport& report) const {
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "TapItem_1", {{"Ball1", &Ball1}});
    idiom::NeedFor(report, bound, "TapItem_2", {{"Ball2", &Ball2}});
    idiom::NeedFor(report, bound, "TapItem_3", {{"Ball3", &Ball3}});
}

void TapBalloon::TapItem_1() { Pop(Ball1); }
void TapBalloon::TapItem_2() { Pop(Ball2); }
void TapBalloon::TapItem_3() { Pop(Ball3); }

// All three handlers share one counter, so the balloons can be popped in any order. Testing for
// exactly 3 starts the delayed win a single time, even if more pops were to follow.
void TapBalloon::Pop(fw::Node* ball) {
    ++k;
    idiom::Hide(ball);
    if (k == 3) StartRoutine(DelayWin());
}

fw::Routine TapBalloon::DelayWin() {
    co_await fw::WaitSeconds(1.8f);
    Player::_boolPlayer = true;
}

}  // namespace game
