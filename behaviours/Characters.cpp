/*
 * Level characters that react to static flags. A flag can be raised by a contact or by another
 * character's routine; FixedUpdate sees it, starts a delayed routine and lowers the flag, so one
 * raise gives one reaction. Player's reactions take the game out of play and end in
 * GameShell::DoWin. Other can start that chain by raising Player's flag, while PlayerMove ends
 * through ManaLevel::_level.
 */
#include "behaviours/Characters.h"

#include "idioms/Idioms.h"
#include "behaviours/ManaLevel.h"
#include "core/Flags.h"
#include "core/GameShell.h"
#include "core/LevelSound.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

namespace game {

FW_REGISTER(Player);
FW_REGISTER(PlayerMove);
FW_REGISTER(Other);
FW_REGISTER(Other1);
FW_REGISTER(Other2);

namespace {

bool StateIsNone() { return flags::UIController::currentState == flags::UIController::State::None; }

fw::SkeletonGraphic* SkeletonOf(const fw::Node* n) {
    return n ? n->GetComponent<fw::SkeletonGraphic>() : nullptr;
}

// A walk: the node's local position to (to.x, to.y, 0) over seconds, at an even pace.
fw::TweenHandle Walk(fw::Node* n, fw::Vec2 to, float seconds) {
    // A null node gives a null handle, so a caller that keeps the handle must check it before use.
    if (!n) return nullptr;
    return fw::Tw::LocalMove(n, {to.x, to.y, 0}, seconds)->SetEase(fw::Ease::Linear);
}

}  // namespace

// --- Player ----------------------------------------------------------------------------------

void Player::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("skeletonPlayer", skeletonPlayer);
    r.field("v", v);
    r.field("t", t);
    r.field("t1", t1);
    r.field("StrOther", StrOther);
    r.field("Obj", Obj);
    r.field("levelSound", levelSound);
}

void Player::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"Obj", &Obj}}); }

void Player::Start() {
    flags::Player::ClearAtStart();
    // Both references are looked up from Obj at each start, replacing what the reflected fields
    // held.
    rect = idiom::RectOf(Obj.get());
    skeletonPlayer = SkeletonOf(Obj.get());
    levelSound = node()->GetComponentInChildren<LevelSound>(true);
}

// One contact sets off two reactions, the player's and the Other's. Raising flags instead of
// starting routines lets the player's reaction wait for play; the Other's does not check the
// state.
void Player::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag != "other") return;
    _boolPlayer = true;
    Other::_boolOther = true;
}

void Player::FixedUpdate() {
    if (_boolPlayer) {
        // A reaction waits until the screen is back in play (the flag stays up meanwhile).
        if (StateIsNone()) return;
        StartRoutine(DelayPlayer());
        _boolPlayer = false;
    }
    if (_boolPlayer1 && !StateIsNone()) {
        StartRoutine(DelayPlayer1());
        _boolPlayer1 = false;
    }
}

// The state leaves play before the wait, so a flag raised during the delay is held back by
// FixedUpdate. With t = 0.5 the animation starts at about 0.5 s and DoWin follows at about 1.5 s.
fw::Routine Player::DelayPlayer() {
    flags::UIController::currentState = flags::UIController::State::None;
    GameShell::WinBegun();
    co_await fw::WaitSeconds(t);
    idiom::StartAnimation(skeletonPlayer.get(), StrOther);
    StartRoutine(DelayWin());
}

fw::Routine Player::DelayPlayer1() {
    flags::UIController::currentState = flags::UIController::State::None;
    GameShell::WinBegun();
    co_await fw::WaitSeconds(t);
    idiom::StartAnimation(skeletonPlayer.get(), StrOther);
    // DelayWin does not wait for this move: with t1 above 1 the node is still moving when DoWin is
    // called.
    if (Obj) fw::Tw::LocalMove(Obj.get(), {v.x, v.y, 0}, t1);
    StartRoutine(DelayWin());
}

fw::Routine Player::DelayWin() {
    if (levelSound) levelSound->PlayWinSound();
    GameShell::SetHudButtonsInteractable(false);
    co_await fw::WaitSeconds(1.f);
    GameShell::DoWin();
}

// --- PlayerMove ------------------------------------------------------------------------------

void PlayerMove::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("skeletonPlayer", skeletonPlayer);
    r.field("Pos", Pos);
    r.field("a", a);
    r.field("t", t);
    r.field("StrMove", StrMove);
    r.field("Obj", Obj);
}

void PlayerMove::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"Obj", &Obj}}); }

void PlayerMove::Start() {
    rect = idiom::RectOf(Obj.get());
    skeletonPlayer = SkeletonOf(Obj.get());
    // The walk starts with the level, and its handle is kept so that FixedUpdate can cut it short.
    tween = Walk(Obj.get(), Pos, t);
}

void PlayerMove::FixedUpdate() {
    if (!_boolMove) return;
    // The walk has to end before the new animation, or the node would go on sliding towards Pos.
    if (tween) tween->Kill();
    idiom::StartAnimation(skeletonPlayer.get(), StrMove);
    if (Obj) Obj->localScale.x = a;
    StartRoutine(DelayWin());
    _boolMove = false;
}

fw::Routine PlayerMove::DelayWin() { return idiom::RaiseAfter(1.f, ManaLevel::_level); }

// --- Other -----------------------------------------------------------------------------------

void Other::Reflect(fw::Reflector& r) {
    OtherReaction::Reflect(r);
    r.field("Pos", Pos);
    r.field("t1", t1);
}

void Other::Start() {
    OtherReaction::Start();
    flags::Other::ClearAtStart();
}

void Other::FixedUpdate() {
    OtherReaction::FixedUpdate();  // _boolOther: DelayOther
    if (_boolOther1) {
        StartRoutine(DelayOther1());
        _boolOther1 = false;
    }
    if (_boolOther2) {
        StartRoutine(DelayOther2());
        _boolOther2 = false;
    }
}

// Here t is both the wait and the walk's length: with t = 0.5 the walk runs from 0.5 s to 1 s. The
// player's flag goes up as the walk begins, not when it ends.
fw::Routine Other::DelayOther1() {
    co_await fw::WaitSeconds(t);
    Walk(Obj.get(), Pos, t);
    Player::_boolPlayer = true;
}

fw::Routine Other::DelayOther2() {
    co_await fw::WaitSeconds(t);
    Walk(Obj.get(), Pos, t);
    StartRoutine(DelayOther3());
}

// The wait counts from the start of the walk, so the animation begins as the walk ends when t1
// equals t.
fw::Routine Other::DelayOther3() {
    co_await fw::WaitSeconds(t1);
    idiom::StartAnimation(skeletonOther.get(), StrOther);
}

// --- the reaction Other, Other1 and Other2 share ------------------------------------------------

void OtherReaction::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("skeletonOther", skeletonOther);
    r.field("t", t);
    r.field("StrOther", StrOther);
    r.field("Obj", Obj);
}

void OtherReaction::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}});
}

void OtherReaction::Start() {
    // The flag is static and may have been raised before this start; left up, it would set off a
    // reaction in the first FixedUpdate.
    Flag() = false;
    rect = idiom::RectOf(Obj.get());
    skeletonOther = SkeletonOf(Obj.get());
}

void OtherReaction::FixedUpdate() {
    if (!Flag()) return;
    StartRoutine(DelayOther());
    Flag() = false;
}

fw::Routine OtherReaction::DelayOther() {
    co_await fw::WaitSeconds(t);
    idiom::StartAnimation(skeletonOther.get(), StrOther);
}

}  // namespace game
