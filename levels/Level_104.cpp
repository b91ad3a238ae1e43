/*
 * Runs a level in two steps: a slide drag that must end on a target, then a tap that runs the win
 * check. Whether the first hint was open during a drag decides what the finished drag shows, the
 * second hint itself or the button that offers it. The broom is a decoy that goes back to its
 * default at every release.
 */
#include "levels/Level_104.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_104);

void Level_104::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.field("hint2", hint2);
    r.field("btnHint2", btnHint2);
    r.field("btnLight", btnLight);
    r.field("lighting", lighting);
    r.field("objBroom", objBroom);
    r.handler("Drag", &Level_104::Drag);
    r.handler("EndDrag", &Level_104::EndDrag);
    r.handler("Tap", &Level_104::Tap);
    r.handler("BtnHint2", &Level_104::BtnHint2);
    r.handler("DragBroom", &Level_104::DragBroom);
    r.handler("EndDragBroom", &Level_104::EndDragBroom);
}

void Level_104::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"hint2", &hint2},
                       {"btnHint2", &btnHint2},
                       {"btnLight", &btnLight},
                       {"lighting", &lighting},
                       {"objBroom", &objBroom}});
}

void Level_104::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    posBroomDefault = idiom::DefaultPosition(objBroom);
    audioSource = script::LevelAudio(this);
}

void Level_104::Drag() {
    if (IsHintShown()) {
        // Noted before HideHint, because by the time of release the hint is closed and EndDrag
        // still has to know it was used. The drag handlers do not clear it, so a hint seen on a
        // missed attempt counts on a later one.
        isUseHint = true;
        HideHint();
    }
    // Tested before Slide::Drag, which sets isClick, so the sound is requested on the first event
    // of a gesture only.
    if (!slide_.isClick) script::PlayLevelAudio(audioSource);
    slide_.Drag(objDrag);
}

void Level_104::EndDrag() {
    slide_.End();
    if (!script::Dropped(objDrag, target, offsetWin)) {
        script::Miss(objDrag, posDefault);
        return;
    }
    // Local coordinates are copied, so the node lands exactly on the target only if their parents
    // share the same frame.
    if (objDrag && target) objDrag->localPosition = target->localPosition;
    idiom::LockRelay(objDrag);
    if (isUseHint) script::Show(hint2);
    else script::Show(btnHint2);
}

void Level_104::Tap() {
    script::PlayTap();
    // The button is switched off ahead of the win check, so further taps on it do not repeat the
    // step.
    script::SetButton(btnLight, false);
    script::Hide(hint2);
    script::Show(lighting);
    idiom::WinCheck();
}

void Level_104::BtnHint2() {
    // The callback outlives this call. PressSecondHint tests its own Ref to the same level before
    // running it, which is why self is used without a check.
    fw::Ref<Level_104> self = this;
    script::PressSecondHint(this, hint2, [self] {
        self->HideHint();
        script::Hide(self->btnHint2);
    });
}

void Level_104::DragBroom() { script::FollowZ(objBroom); }

void Level_104::EndDragBroom() { script::Miss(objBroom, posBroomDefault); }

}  // namespace game
