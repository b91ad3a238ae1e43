/*
 * Moves a brush through two stages, loaded (_boolItem1) and painted (_boolItem2), driven by
 * trigger contacts while the drag handlers move it. Start keeps the brush's image and its starting
 * position and angles, which the release handlers restore. The contacts must come in order, first
 * "paint" and then "other", for the ending flags to rise. The turn_ handle is shared by the drag
 * and release handlers, so that a running turn can be stopped before the angles are set.
 */
#include "early_levels/Lv13_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/TrueFall.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Lv13_Drag);

namespace {
constexpr const char* kHitLog = "va cham";
}

void Lv13_Drag::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("Picture1", Picture1);
    r.field("Piture2", Piture2);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Spr", Spr);
    r.field("Rotion", Rotion);
    r.field("t", t);
    r.field("topLeftPivot", topLeftPivot);
    r.field("bottomRightPivot", bottomRightPivot);
    r.field("imag", imag);
    r.field("v", v);
    r.field("v1", v1);
    r.field("audioSource", audioSource);
    r.handler("DragItem", &Lv13_Drag::DragItem);
    r.handler("EndDragItem", &Lv13_Drag::EndDragItem);
    r.handler("ExitDrag", &Lv13_Drag::ExitDrag);
}

void Lv13_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Picture1", &Picture1}, {"Piture2", &Piture2},
                         {"Obj1", &Obj1}, {"Obj2", &Obj2}, {"topLeftPivot", &topLeftPivot},
                         {"bottomRightPivot", &bottomRightPivot}});
    if (t < 0) report.Problem("t must not be negative");
}

void Lv13_Drag::Start() {
    _boolItem1 = _boolItem2 = false;
    audioSource = idiom::OwnAudioSource(this);
    // Without Obj, imag stays empty; the drag handlers test Obj and the contact handler tests imag
    // for this case.
    if (!Obj) return;
    imag = Obj->GetComponent<fw::Image>();
    v = Obj->localPosition;
    v1 = Obj->localEuler;
}

bool Lv13_Drag::OverPivots(fw::Vec3 p) const {
    if (!topLeftPivot || !bottomRightPivot) return false;
    const fw::Vec3 tl = topLeftPivot->localPosition, br = bottomRightPivot->localPosition;
    // y grows upwards, so the top left pivot holds the smallest x and the largest y. With pivots
    // at (-50, 40) and (50, -40), the point (50, 0) is inside and (0, 41) is not. Local positions
    // are compared, so the brush and both pivots need parents with the same coordinate space.
    return tl.x <= p.x && p.x <= br.x && br.y <= p.y && p.y <= tl.y;
}

void Lv13_Drag::DragItem() {
    if (_boolItem2 || !Obj) return;
    idiom::DragFollow(Obj.get());
    // Each drag event replaces the turn before it, so two tweens never pull at the same angles.
    if (turn_) turn_->Kill();
    turn_ = fw::Tw::Rotate(Obj.get(), Rotion, t);
    // The IsPlaying test lets the sound finish before it starts again; without it every drag event
    // over the area would restart it.
    if (audioSource && !audioSource->IsPlaying() && OverPivots(Obj->localPosition))
        idiom::PlayOwnSound(audioSource.get());
}

void Lv13_Drag::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag == "paint") {
        ManaHint_1::_boolHint1 = true;
        _boolItem1 = true;
        if (imag) imag->sprite = Spr;
        fw::Log::Info(kHitLog);
    } else if (c.otherTag == "other") {
        fw::Log::Info(kHitLog);
        // A dry brush does nothing here, and a second touch after painting must not raise the
        // flags or start DelayItem again.
        if (!_boolItem1 || _boolItem2) return;
        _boolItem2 = true;
        idiom::Swap(Picture1.get(), Piture2.get());
        Player::_boolPlayer = true;
        Other::_boolOther = true;
        Other1::_boolOther = true;
        Other2::_boolOther = true;
        ManaHint_1::_boolHintOff = true;
        TrueFall::_boolTrue = true;
        StartRoutine(DelayItem());
    }
}

fw::Routine Lv13_Drag::DelayItem() {
    co_await fw::WaitSeconds(kAfterSeconds);
    idiom::Swap(Obj1.get(), Obj2.get());
}

void Lv13_Drag::EndDragItem() {
    if (!Obj) return;
    // A turn still running would go on changing the angles after the snap below has restored them.
    if (turn_) turn_->Kill();
    // Painting happens in mid-drag and DragItem stops following from then on, so the brush waits
    // where it touched until this release moves it to kRest.
    if (_boolItem2) {
        idiom::SnapBack(Obj.get(), kRest, v1);
        return;
    }
    idiom::SnapBack(Obj.get(), v, v1);
    if (_boolItem1) ManaHint_1::_boolHint2 = true;
}

void Lv13_Drag::ExitDrag() {
    if (turn_) turn_->Kill();
    if (Obj) idiom::SnapBack(Obj.get(), v, v1);
}

}  // namespace game
