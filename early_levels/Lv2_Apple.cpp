/*
 * One tap handler starts a tween on App and keeps no state.
 */
#include "early_levels/Lv2_Apple.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Lv2_Apple);

void Lv2_Apple::Reflect(fw::Reflector& r) {
    r.field("App", App);
    r.handler("TapAppleExtra", &Lv2_Apple::TapAppleExtra);
}

void Lv2_Apple::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"App", &App}}); }

void Lv2_Apple::TapAppleExtra() {
    // The target sets x as well as y: from (40, 100) the apple ends at (0, -615), at constant
    // speed.
    if (App) fw::Tw::LocalMove(App, {0, kFloorY, 0}, kFallSeconds)->SetEase(fw::Ease::Linear);
}

}  // namespace game
