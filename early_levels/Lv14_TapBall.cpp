/*
 * Offers two independent routes to the same ending flags. Update polls the slash until it cuts the
 * string, then marks _boolItem, lifts the bunch and starts DelayCut. The tap handlers all go
 * through Pop, which counts in k and starts DelayPop on the tap that reaches kPops. _boolItem
 * guards the cutting route alone, and both routines finish with the same swaps of Ball2 and
 * Others.
 */
#include "early_levels/Lv14_TapBall.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/TrueFall.h"
#include "early_levels/Lv30_Swipe.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv14_TapBall);

void Lv14_TapBall::Reflect(fw::Reflector& r) {
    r.field("BallRed", BallRed);
    r.field("BallYellow", BallYellow);
    r.field("BallBlue", BallBlue);
    r.field("BallRed1", BallRed1);
    r.field("BallYellow1", BallYellow1);
    r.field("BallBlue1", BallBlue1);
    r.field("BallLost1", BallLost1);
    r.field("BallLost2", BallLost2);
    r.field("Others", Others);
    r.field("Others1", Others1);
    r.field("Ball", Ball);
    r.field("Ball1", Ball1);
    r.field("Ball2", Ball2);
    r.field("Ball3", Ball3);
    r.field("ParentBall", ParentBall);
    r.field("k", k);
    // The reflected name differs from the member: slashSpeed fills minSpeed inside the slash
    // helper.
    r.field("slashSpeed", slash.minSpeed);
    r.field("audioSource", audioSource);
    r.handler("TapBallRed", &Lv14_TapBall::TapBallRed);
    r.handler("TapBallYellow", &Lv14_TapBall::TapBallYellow);
    r.handler("TapBallBlue", &Lv14_TapBall::TapBallBlue);
}

void Lv14_TapBall::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"BallRed", &BallRed}, {"BallYellow", &BallYellow}, {"BallBlue", &BallBlue},
                         {"BallRed1", &BallRed1}, {"BallYellow1", &BallYellow1},
                         {"BallBlue1", &BallBlue1}, {"BallLost1", &BallLost1},
                         {"BallLost2", &BallLost2}, {"Others", &Others}, {"Others1", &Others1},
                         {"Ball", &Ball}, {"Ball1", &Ball1}, {"Ball2", &Ball2}, {"Ball3", &Ball3},
                         {"ParentBall", &ParentBall}});
}

void Lv14_TapBall::Start() {
    _boolItem = false;
    audioSource = idiom::OwnAudioSource(this);
}

// Frames are wanted only while the slash helper is busy, and no longer once the string is cut.
fw::FrameNeed Lv14_TapBall::WantsFrame() const { return fw::FrameNeed::When(!_boolItem && slash.Busy()); }

void Lv14_TapBall::Update() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = slash.Cut(node(), nullptr, Lv30_Swipe::swipe);
    // A null link means nothing was cut in this frame, so everything below runs only for the
    // successful slash.
    if (!link) return;
    link->Destroy();
    // Set in the same frame as the cut, so that the next Update returns early and the flags and
    // DelayCut are not repeated.
    _boolItem = true;
    // A local move, so kFloatTo is measured in the space of the bunch's parent; an empty
    // ParentBall skips the float but not the solution.
    if (ParentBall)
        fw::Tw::LocalMove(ParentBall->node(), kFloatTo, kFloatSeconds)->SetEase(fw::Ease::Linear);
    idiom::Swap(Ball.get(), Ball1.get());
    ManaHint::_boolHintOff = true;
    TrueFall::_boolTrue = true;
    Player::_boolPlayer = true;
    Other1::_boolOther = true;
    Other2::_boolOther = true;
    StartRoutine(DelayCut());
}

fw::Routine Lv14_TapBall::DelayCut() {
    co_await fw::WaitSeconds(kCalmSeconds);
    idiom::Swap(Ball2.get(), Ball3.get());
    idiom::Swap(Others.get(), Others1.get());
}

void Lv14_TapBall::TapBallRed() {
    Pop(BallRed.get(), BallRed1.get());
    if (k == kPops) ManaHint::_boolHintOff = true;
}

void Lv14_TapBall::TapBallYellow() { Pop(BallYellow.get(), BallYellow1.get()); }

void Lv14_TapBall::TapBallBlue() { Pop(BallBlue.get(), BallBlue1.get()); }

void Lv14_TapBall::Pop(fw::Node* ball, fw::Node* burst) {
    // The hint goes away at the first pop, not just at the solving one.
    ManaHint::_boolHintOff = true;
    idiom::PlayOwnSound(audioSource.get(), nullptr, true);
    ++k;
    idiom::Swap(ball, burst);
    // Testing for equality makes the ending run on one tap only: k = 1 and 2 return here, 3 goes
    // on, and a later 4 returns again.
    if (k != kPops) return;
    TrueFall::_boolTrue = true;
    Player::_boolPlayer = true;
    Other1::_boolOther = true;
    Other2::_boolOther = true;
    StartRoutine(DelayPop());
}

fw::Routine Lv14_TapBall::DelayPop() {
    co_await fw::WaitSeconds(kCalmSeconds);
    idiom::Swap(BallLost1.get(), BallLost2.get());
    idiom::Swap(Others.get(), Others1.get());
    // Compared with DelayCut, only the BallLost swap is extra; the other two are shared by both
    // endings.
    idiom::Swap(Ball2.get(), Ball3.get());
}

}  // namespace game
