/*
 * Runs a two-step level: objDrag is slid onto target, then a tap turns on the lighting and runs
 * the win check. Whether the first hint was open during the slide decides if the second hint
 * appears at once or is offered through btnHint2. The broom is a decoy.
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
    audioSource = idiom::LevelAudio(this);
}

void Level_104::Drag() {
    if (IsHintShown()) {
        // Remembered here because HideHint removes the evidence before EndDrag has to choose
        // between hint2 and its button.
        isUseHint = true;
        HideHint();
    }
    // This has to come before slide_.Drag, which raises isClick on the first event of a gesture;
    // after it the sound would never start.
    if (!slide_.isClick) idiom::PlayLevelAudio(audioSource);
    slide_.Drag(objDrag);
}

void Level_104::EndDrag() {
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    // Local positions are copied, so the node lands exactly on target only when both share the
    // same parent space.
    if (objDrag && target) objDrag->localPosition = target->localPosition;
    idiom::LockRelay(objDrag);
    if (isUseHint) idiom::Show(hint2);
    else idiom::Show(btnHint2);
}

void Level_104::Tap() {
    idiom::PlayTap();
    idiom::SetButton(btnLight, false);
    idiom::Hide(hint2);
    idiom::Show(lighting);
    idiom::WinCheck();
}

void Level_104::BtnHint2() {
    fw::Ref<Level_104> self = this;
    idiom::PressSecondHint(this, hint2, [self] {
        // The button is hidden only once the reward arrives, so a press that earns none leaves it
        // on offer.
        self->HideHint();
        idiom::Hide(self->btnHint2);
    });
}

void Level_104::DragBroom() { idiom::FollowZ(objBroom); }

// No target is tested, so every release of the broom counts as a miss.
void Level_104::EndDragBroom() { idiom::Miss(objBroom, posBroomDefault); }

}  // namespace game
