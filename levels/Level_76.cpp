/*
 * Makes a drop count only after another object has been tapped. TapRadio sets isCaset,
 * EndDragItemWithTarget requires it, and the win check itself sits in OnUpdate. The second hint
 * has two ways in, through TapRadio or UseHint2, and both end in HideHint2Later.
 */
#include "levels/Level_76.h"

#include "levels/LevelScript.h"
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
    script::FollowZ(objDrag, rotationZ);
}

void Level_76::EndDragItemWithTarget() {
    // The angle is settled before the drop test, so a hit and a miss leave the item turned the
    // same way.
    if (objDrag) objDrag->SetRotation(isPosVZero ? 0.f : rotationZ);
    // While isCaset is false the distance is not even tested: a cassette let go right on the
    // target still goes back to posDefault.
    if (isCaset && script::Dropped(objDrag, target, offset)) {
        script::TargetSuccess(this, {objDrag});
        return;
    }
    script::Miss(objDrag, posDefault);
}

void Level_76::HideHint2Later() {
    // The callback holds its own reference to the hint node and so does not reach through the
    // level when the 4 seconds are over.
    fw::Ref<fw::Node> h = hint2;
    script::After(this, kHint2Seconds, [h] { script::Hide(h.get()); });
}

void Level_76::TapRadio() {
    isCaset = true;
    script::PlayTap();
    // Read before the second hint is offered, so the choice at the end rests on the state at the
    // moment of the tap.
    const bool hintShown = IsHintShown();
    script::OfferSecondHint(this, hint2, btnUseHint2);
    script::SetPicture(radio, radioOpen);
    // The button is turned off for good, as nothing here turns it on again; the deck opens once.
    script::SetButton(radio, false);
    if (hintShown) HideHint2Later();
}

void Level_76::UseHint2() {
    fw::Ref<Level_76> self = this;
    script::PressSecondHint(this, hint2, [self] {
        // The callback runs later, so the reference to the level is tested before use.
        if (self) self->HideHint2Later();
    });
}

void Level_76::TapClock() {
    script::PlayClip(audioClip);
    // Off until the shake completes, so that quick taps cannot start a second shake on top of the
    // first. The completion callback turns the same button on again.
    script::SetButton(clock, false);
    fw::Ref<fw::Node> btn = clock;
    script::Shake(rectClock, kClockShake)->OnComplete([btn] {
        script::SetButton(btn.get(), true);
    });
}

}  // namespace game
