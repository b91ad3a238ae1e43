/*
 * Two gestures meet in _bool1: OnPinch sets it at the goal scale, and EndDrag turns it into
 * _boolItem. Update runs the base class's touch check only while _bool is set.
 */
#include "early_levels/Lv2_RomOut.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv2_RomOut);

void Lv2_RomOut::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("Dumbbell", Dumbbell);
    r.field("Hint", Hint);
    r.field("v", v);
    r.field("_bool1", _bool1);
    r.handler("DragDumbble", &Lv2_RomOut::DragDumbble);
    r.handler("EndDrag", &Lv2_RomOut::EndDrag);
}

void Lv2_RomOut::Validate(fw::ValidationReport& report) const {
    PinchZoomBase::Validate(report);
    idiom::Need(report, {{"Dumbbell", &Dumbbell}, {"Hint", &Hint}});
}

void Lv2_RomOut::Start() {
    flags::Lv2_RomOut::ClearAtStart();
    PinchZoomBase::Start();
    v = idiom::DefaultPosition(Dumbbell);
}

void Lv2_RomOut::Update() {
    if (_bool) checkForMultiTouch();
}

void Lv2_RomOut::OnPinch(float d) {
    fw::Vec2 next;
    // GrowStep fills next and runs only when the earlier tests pass, so growth stops for good once
    // _bool1 is set.
    if (d <= 0 || _bool1 || !GrowStep(next)) return;
    ApplyStep(next);
    if (next.x >= kGoalScale) _bool1 = true;
}

void Lv2_RomOut::DragDumbble() {
    if (_boolItem) return;
    idiom::Hide(Hint);
    idiom::DragFollow(Dumbbell);
}

void Lv2_RomOut::EndDrag() {
    if (_boolItem) return;
    idiom::Show(Hint);
    idiom::SnapBack(Dumbbell, v);
    idiom::PlayFailSound();
    // Tested last, so even the release that succeeds snaps back with the fail sound; after it both
    // drag handlers return at once.
    if (_bool1) _boolItem = true;
}

}  // namespace game
