/*
 * Turns swipe flags raised elsewhere into a level's result. MoveSwipe and MoveSwipe_1 each wait
 * for an item flag, then raise the success flags and the matching hint-off flag at once, and leave
 * the last change of pictures to a delayed routine. MoveSwipe guards against a repeat with its own
 * latch, while MoveSwipe_1 lowers the flag it answered. MoveSwipe_Roll only counts swipes.
 */
#include "behaviours/MoveSwipe.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/Swipes.h"
#include "behaviours/TrueFall.h"
#include "core/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(MoveSwipe);
FW_REGISTER(MoveSwipe_1);
FW_REGISTER(MoveSwipe_Roll);

// --- MoveSwipe --------------------------------------------------------------------------------

void MoveSwipe::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("_boolObj", _boolObj);
    r.field("Dumbbell1", Dumbbell1);
    r.field("Dumbbell2", Dumbbell2);
    r.field("rect", rect);
    r.field("audioSource", audioSource);
}

void MoveSwipe::Validate(fw::ValidationReport& report) const {
    // Obj is not asked for here, though Start takes its rectangle.
    idiom::Need(report, {{"Dumbbell1", &Dumbbell1}, {"Dumbbell2", &Dumbbell2}});
}

void MoveSwipe::Start() {
    rect = idiom::RectOf(Obj);
    audioSource = idiom::OwnAudioSource(this);
}

void MoveSwipe::FixedUpdate() {
    // This class never lowers _boolItem, so _boolObj is what keeps the sound, the flags and the
    // routine from starting again on every physics step.
    if (_boolObj || !flags::Lv2_RomOut::_boolItem) return;
    idiom::PlayOwnSound(audioSource, nullptr, true);
    Player::_boolPlayer1 = true;
    TrueFall::_boolTrue = true;
    // ManaHint hides its picture on this flag; MoveSwipe_1 raises the one of ManaHint_3 instead,
    // so each needs its own hint class in the level.
    ManaHint::_boolHintOff = true;
    _boolObj = true;
    StartRoutine(DelayWin());
}

fw::Routine MoveSwipe::DelayWin() {
    co_await fw::WaitSeconds(1.2f);
    // The success flags went up 1.2 s earlier, so code that follows them runs while Dumbbell1 is
    // still the picture in place.
    idiom::Swap(Dumbbell1, Dumbbell2);
}

// --- MoveSwipe_1 ------------------------------------------------------------------------------

void MoveSwipe_1::Reflect(fw::Reflector& r) {
    r.field("k", k);
    r.field("Pos", Pos);
    r.field("Scale", Scale);
    r.field("Rotion1", Rotion1);
    r.field("Rotion2", Rotion2);
    r.field("t", t);
    r.field("Obj", Obj);
    r.field("Box_RotionNc", Box_RotionNc);
    r.field("Box_RotionFly", Box_RotionFly);
    r.field("Cord_Nc", Cord_Nc);
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("rect2", rect2);
    r.field("audioSource", audioSource);
}

void MoveSwipe_1::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Box_RotionNc", &Box_RotionNc},
                         {"Box_RotionFly", &Box_RotionFly}, {"Cord_Nc", &Cord_Nc}});
}

void MoveSwipe_1::Start() {
    flags::MoveSwipe_1::ClearAtStart();
    rect = idiom::RectOf(node());
    rect1 = idiom::RectOf(Box_RotionNc);
    rect2 = idiom::RectOf(Box_RotionFly);
    audioSource = idiom::OwnAudioSource(this);
}

void MoveSwipe_1::Update() {
    // Lowered again further down, so one raise plays the sequence once and a new raise would play
    // it again.
    if (!_boolItem) return;
    idiom::PlayOwnSound(audioSource);
    idiom::Hide(Obj);
    idiom::Show(Box_RotionNc);
    idiom::Show(Box_RotionFly);
    // The move, the scaling and both turns share t and linear easing, so they stay in step and end
    // together. Changing one alone would pull the picture apart.
    fw::Tw::LocalMove(node(), {Pos.x, Pos.y, 0}, t)->SetEase(fw::Ease::Linear);
    fw::Tw::Scale(node(), fw::Vec3{Scale.x, Scale.y, 0}, t)->SetEase(fw::Ease::Linear);
    if (Box_RotionNc) fw::Tw::Rotate(Box_RotionNc, Rotion1, t)->SetEase(fw::Ease::Linear);
    if (Box_RotionFly) fw::Tw::Rotate(Box_RotionFly, Rotion2, t)->SetEase(fw::Ease::Linear);
    TrueFall::_boolTrue = true;
    Player::_boolPlayer = true;
    ManaHint_3::_boolHintOff = true;
    _boolItem = false;
    Swipes::swipe = false;
    StartRoutine(DelayCord());
}

fw::Routine MoveSwipe_1::DelayCord() {
    // Counted from the swipe and not from the end of the tweens. With t at 1.5 the box rests 0.4 s
    // before Cord_Nc replaces it; a t above 1.9 would swap it while still turning.
    co_await fw::WaitSeconds(1.9f);
    idiom::Swap(Box_RotionNc, Cord_Nc);
}

// --- MoveSwipe_Roll ---------------------------------------------------------------------------

void MoveSwipe_Roll::Reflect(fw::Reflector& r) {
    r.field("k", k);
    r.field("a", a);
    r.field("b", b);
    r.field("c", c);
    r.field("v1", v1);
    r.field("v2", v2);
    r.field("v3", v3);
    r.field("Obj", Obj);
    r.field("rect", rect);
}

void MoveSwipe_Roll::Start() { rect = idiom::RectOf(Obj); }

void MoveSwipe_Roll::Update() {
    if (!SwipeRoll::swipeD) return;
    ++k;
    // Lowered after counting, so one swipe adds one to k however many frames follow. Two raises
    // between updates count as one.
    SwipeRoll::swipeD = false;
}

}  // namespace game
