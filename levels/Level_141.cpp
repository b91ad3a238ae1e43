/*
 * Runs a level in two stages: a piece is slid onto its target, then a button is tapped to win.
 * Drag records in isUseHint whether the first hint was on show, and EndDrag uses this to choose
 * how the second hint is offered. Tap closes the level.
 */
#include "levels/Level_141.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_141);

void Level_141::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.field("hint2", hint2);
    r.field("btnHint2", btnHint2);
    r.field("btn", btn);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("audioClip", audioClip);
    r.handler("Drag", &Level_141::Drag);
    r.handler("EndDrag", &Level_141::EndDrag);
    r.handler("Tap", &Level_141::Tap);
    r.handler("BtnHint2", &Level_141::BtnHint2);
}

void Level_141::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"hint2", &hint2},
                       {"btnHint2", &btnHint2},
                       {"btn", &btn},
                       {"objBefore", &objBefore},
                       {"objAfter", &objAfter}});
}

void Level_141::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    isUseHint = false;
}

void Level_141::Drag() {
    // The flag is noted before the hint is hidden. Nothing but Start clears it, so a hint seen
    // during an earlier, missed drag still counts.
    if (IsHintShown()) {
        isUseHint = true;
        HideHint();
    }
    if (!slide_.isClick) idiom::PlayClip(audioClip);
    slide_.Drag(objDrag);
}

void Level_141::EndDrag() {
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    // A drop counts anywhere within offsetWin, so the piece is moved exactly onto the target.
    // Copying local positions relies on both nodes sharing the same parent space.
    objDrag->localPosition = target->localPosition;
    idiom::LockRelay(objDrag);
    // A player who used the first hint gets the second at once; otherwise just the button that
    // offers it appears.
    if (isUseHint) idiom::Show(hint2);
    else idiom::Show(btnHint2);
}

void Level_141::Tap() {
    idiom::PlayTap();
    idiom::SetButton(btn, false);
    idiom::Hide(hint2);
    idiom::Replace(objBefore, objAfter);
    idiom::WinCheck();
}

void Level_141::BtnHint2() {
    fw::Ref<Level_141> self = this;
    // The first hint and the button are hidden in the callback, not at the press, so the level is
    // held by reference and tested there.
    idiom::PressSecondHint(this, hint2, [self] {
        if (!self) return;
        self->HideHint();
        idiom::Hide(self->btnHint2);
    });
}

}  // namespace game
