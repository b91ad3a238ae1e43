/*
 * Ties a pinch to a drag through _bool1: reaching the goal raises it, which stops further pinching
 * and lets the next EndDrag raise _boolItem. From then on both drag handlers return at once.
 */
#include "early_levels/Lv22_Zoom.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv22_Zoom);

void Lv22_Zoom::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("Apple", Apple);
    r.field("v", v);
    r.field("_bool1", _bool1);
    r.field("audioSource", audioSource);
    r.handler("DragApple", &Lv22_Zoom::DragApple);
    r.handler("EndDrag", &Lv22_Zoom::EndDrag);
}

void Lv22_Zoom::Validate(fw::ValidationReport& report) const {
    EarlyPinch::Validate(report);
    idiom::Need(report, {{"Apple", &Apple}});
}

void Lv22_Zoom::Start() {
    EarlyPinch::Start();
    _bool1 = false;
    v = idiom::DefaultPosition(Apple.get());
    audioSource = idiom::OwnAudioSource(this);
}

void Lv22_Zoom::OnStep() { idiom::PlayOwnSound(audioSource.get(), nullptr, true); }

void Lv22_Zoom::DragApple() {
    if (_boolItem) return;
    idiom::DragFollow(Apple.get());
}

void Lv22_Zoom::EndDrag() {
    if (_boolItem) return;
    // Before the goal a drop counts as a failure; the apple goes back either way, and only a drop
    // after the goal finishes the level.
    if (!_bool1) idiom::PlayFailSound();
    idiom::SnapBack(Apple.get(), v);
    if (_bool1) _boolItem = true;
}

}  // namespace game
