#include "levels/slide/SlideLevel.h"

#include <cmath>

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void SlideLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.field("vertical", vertical);
    r.field("slideMin", slideMin);
    r.field("slideMax", slideMax);
    r.field("snap", snap);
    r.field("winHide", winHide);
    r.field("audioClip", audioClip);
    r.field("ownSound", ownSound);
    r.field("decoys", decoys);
    r.handler("Drag", &SlideLevel::Drag);
    r.handler("EndDrag", &SlideLevel::EndDrag);
    r.handler("DragDecoy", &SlideLevel::DragDecoy);
    r.handler("EndDragDecoy", &SlideLevel::EndDragDecoy);
}

void SlideLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
}

void SlideLevel::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    hintUsed = false;
    slide_ = vertical ? idiom::Slide::Y() : idiom::Slide::X();
    if (std::isfinite(slideMin)) slide_.Min(slideMin);
    if (std::isfinite(slideMax)) slide_.Max(slideMax);
    if (ownSound) audioSource_ = idiom::LevelAudio(this);
    decoys_.Reset(decoys);
}

void SlideLevel::Drag() {
    if (IsHintShown()) {
        hintUsed = true;
        HideHint();
    }
    SlideUnderFinger();
}

void SlideLevel::SlideUnderFinger() {
    if (!slide_.isClick) {
        if (ownSound) idiom::PlayLevelAudio(audioSource_);
        else if (audioClip) idiom::PlayClip(audioClip);
    }
    slide_.Drag(objDrag);
}

void SlideLevel::EndDrag() {
    slide_.End();
    if (!idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::Miss(objDrag, posDefault);
        return;
    }
    if (snap) objDrag->localPosition = target->localPosition;
    for (auto& n : winHide) idiom::Hide(n);
    Solved();
}

void SlideLevel::Solved() {
    idiom::LockRelay(objDrag);
    idiom::WinCheck();
}

void SlideLevel::DragDecoy(fw::Node* n) { decoys_.Drag(n); }

void SlideLevel::EndDragDecoy(fw::Node* n) { decoys_.End(n); }

// The levels that are this rule under their own name (their templates set the fields).
// The car honks behind the garage door. The door slides only upwards (it never drops below
// its closed place); raised up to its open place it lets the car out and the level is won,
// otherwise it drops back shut.
FW_LEVEL(Level_121, SlideLevel);
// The railway has a gap and the train waits. The loose piece of track slides sideways along
// the sleepers; slid into the gap it closes the line and the level is won, otherwise it
// slides back.
FW_LEVEL(Level_128, SlideLevel);
// The cat waits outside the bolted door. The bolt only slides to the right of its locked
// place; slid open it clicks into place, the door opens and the level is won, otherwise it
// slides back.
FW_LEVEL(Level_172, SlideLevel);
// A kitten is shut in a box. The lid slides sideways; slid right off the box it frees the
// kitten and the level is won, otherwise it slides back.
FW_LEVEL(Level_174, SlideLevel);

}  // namespace game
