/*
 * Handles two unrelated taps, each with its own counter. The first siren tap switches nodes and
 * raises the shared flags at once, then starts DelayDrive for the timed part; TapYellow just
 * alternates two nodes.
 */
#include "early_levels/Lv27_TapLight.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv27_TapLight);

void Lv27_TapLight::Reflect(fw::Reflector& r) {
    r.field("LightRed", LightRed);
    r.field("LightBlue", LightBlue);
    r.field("Water", Water);
    r.field("Obj", Obj);
    r.field("Yellow1", Yellow1);
    r.field("Yellow2", Yellow2);
    r.field("Effect", Effect);
    r.field("rect", rect);
    r.field("k", k);
    r.field("k1", k1);
    r.handler("TapLight", &Lv27_TapLight::TapLight);
    r.handler("TapYellow", &Lv27_TapLight::TapYellow);
}

void Lv27_TapLight::Validate(fw::ValidationReport& report) const {
    // Each group of nodes is required only if its handler is bound.
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "TapLight",
                   {{"LightRed", &LightRed}, {"LightBlue", &LightBlue}, {"Water", &Water},
                    {"Obj", &Obj}, {"Effect", &Effect}});
    idiom::NeedFor(report, bound, "TapYellow", {{"Yellow1", &Yellow1}, {"Yellow2", &Yellow2}});
}

void Lv27_TapLight::Start() { rect = idiom::RectOf(Obj.get()); }

void Lv27_TapLight::TapLight() {
    idiom::PlayTapSound();
    // k still goes up on later taps, but they end here after the sound, so the drive starts once.
    if (k++ != 0) return;
    idiom::Show(LightRed.get());
    idiom::Show(LightBlue.get());
    idiom::Hide(Effect.get());
    Player::_boolPlayer = true;
    Other::_boolOther = true;
    ManaHint::_boolHintOff = true;
    StartRoutine(DelayDrive());
}

fw::Routine Lv27_TapLight::DelayDrive() {
    co_await fw::WaitSeconds(kDriveDelay);
    if (Obj) fw::Tw::LocalMove(Obj.get(), kDriveTo, kDriveSeconds)->SetEase(fw::Ease::Linear);
    // This wait runs from the start of the drive, not its end. Counted from the tap, Obj sets off
    // at 0.5 s, Water shows at 1.1 s with 0.6 of the linear way done, and Obj arrives at 1.5 s.
    co_await fw::WaitSeconds(kWaterDelay);
    idiom::Show(Water.get());
}

void Lv27_TapLight::TapYellow() {
    idiom::PlayTapSound();
    ++k1;
    // Tap 1 is odd and brings Yellow2, tap 2 is even and brings Yellow1 back.
    const bool odd = k1 % 2 == 1;
    if (odd) idiom::Swap(Yellow1.get(), Yellow2.get());
    else idiom::Swap(Yellow2.get(), Yellow1.get());
}

}  // namespace game
