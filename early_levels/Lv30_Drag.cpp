/*
 * Waits for the static _boolItem, then changes the scene on one physics step and leaves the water
 * to a delayed routine. WantsFrame asks for frames only while that flag is up. Other scripts learn
 * of the cut through the static flags raised here.
 */
#include "early_levels/Lv30_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/TrueFall.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv30_Drag);

void Lv30_Drag::Reflect(fw::Reflector& r) {
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
    r.field("Water", Water);
    r.field("Effect", Effect);
    r.field("audioSource", audioSource);
}

void Lv30_Drag::Validate(fw::ValidationReport& report) const {
    // audioSource is not listed because Start fills it in itself.
    idiom::Need(report, {{"Cord1", &Cord1}, {"Cord2", &Cord2}, {"Water", &Water}, {"Effect", &Effect}});
}

void Lv30_Drag::Start() {
    flags::Lv30_Drag::ClearAtStart();
    audioSource = idiom::OwnAudioSource(this);
}


fw::FrameNeed Lv30_Drag::WantsFrame() const { return fw::FrameNeed::When(_boolItem); }

void Lv30_Drag::FixedUpdate() {
    if (!_boolItem) return;
    idiom::Swap(Cord1.get(), Cord2.get());
    idiom::Hide(Effect.get());
    Player::_boolPlayer1 = true;
    ManaHint::_boolHintOff = true;
    TrueFall::_boolTrue = true;
    // Lowered in the same step that reads it; otherwise the next physics step would repeat the
    // swap and start a second DelayWater.
    _boolItem = false;
    StartRoutine(DelayWater());
}

fw::Routine Lv30_Drag::DelayWater() {
    co_await fw::WaitSeconds(kWaterSeconds);
    idiom::Show(Water.get());
    idiom::PlayOwnSound(audioSource.get(), nullptr, true);
}

}  // namespace game
