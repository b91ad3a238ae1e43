/*
 * A drop counts only after the radio has been tapped: TapRadio sets isCaset, and
 * EndDragItemWithTarget tests that flag together with the distance to the target. The win check
 * sits in OnUpdate, so the handlers never call it themselves. The second hint can be brought up by
 * TapRadio or UseHint2, and both hide it through the same timer. The clock touches none of this
 * state.
 */
#include "levels/Level_76.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_76);

void Level_76::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offset", offset);
    r.field("rotationZ", rotationZ);
    r.field("isPosVZero", isPosVZero);
    r.field("radio", radio);
    r.field("radioOpen", radioOpen);
    r.field("hint2", hint2);
    r.field("btnUseHint2", btnUseHint2);
    r.field("clock", clock);
    r.field("rectClock", rectClock);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_76::DragItem);
    r.handler("EndDragItemWithTarget", &Level_76::EndDragItemWithTarget);
    r.handler("TapRadio", &Level_76::TapRadio);
    r.handler("UseHint2", &Level_76::UseHint2);
    r.handler("TapClock", &Level_76::TapClock);
}

void Level_76::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"radio", &radio},
                       {"hint2", &hint2},
                       {"btnUseHint2", &btnUseHint2},
                       {"clock", &clock},
                       {"rectClock", &rectClock}});
}

void Level_76::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    isCaset = false;
}

void Level_76::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void Level_76::DragItem() {
    HideHint();
    idiom::FollowZ(objDrag, rotationZ);
}

void Level_76::EndDragItemWithTarget() {
    // The angle is settled before the drop test, so a hit and a miss both leave the item at its
    // resting angle.
    if (objDrag) objDrag->SetRotation(isPosVZero ? 0.f : rotationZ);
    // While isCaset is false the distance is not even tested, and an item released right on the
    // target goes home as a miss.
    if (isCaset && idiom::Dropped(objDrag, target, offset)) {
        idiom::TargetSuccess(this, {objDrag});
        return;
    }
    idiom::Miss(objDrag, posDefault);
}

void Level_76::HideHint2Later() {
    // The timer's callback holds its own reference to the node, so it need not reach through the
    // level when it fires.
    fw::Ref<fw::Node> h = hint2;
    idiom::After(this, kHint2Seconds, [h] { idiom::Hide(h.get()); });
}

void Level_76::TapRadio() {
    isCaset = true;
    idiom::PlayTap();
    // Read before the second hint is offered, so the test at the end goes by the state at the
    // moment of the tap.
    const bool hintShown = IsHintShown();
    idiom::OfferSecondHint(this, hint2, btnUseHint2);
    idiom::SetPicture(radio, radioOpen);
    idiom::SetButton(radio, false);
    if (hintShown) HideHint2Later();
}

void Level_76::UseHint2() {
    // The callback may run after this call has returned, so it checks the reference before using
    // the level.
    fw::Ref<Level_76> self = this;
    idiom::PressSecondHint(this, hint2, [self] {
        if (self) self->HideHint2Later();
    });
}

void Level_76::TapClock() {
    idiom::PlayClip(audioClip);
    // The button stays off until the shake completes, which keeps quick taps from starting a
    // second shake over the first.
    idiom::SetButton(clock, false);
    fw::Ref<fw::Node> btn = clock;
    idiom::Shake(rectClock, kClockShake)->OnComplete([btn] {
        idiom::SetButton(btn.get(), true);
    });
}

}  // namespace game
