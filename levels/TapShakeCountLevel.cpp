/*
 * Each tap shakes the object with the running count as strength, 1 then 2 and so on, until the
 * count reaches kTaps.
 */
#include "levels/TapShakeCountLevel.h"

#include "idioms/Idioms.h"

namespace game {

void TapShakeCountLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("ObjTap", ObjTap);
    r.handler("Tap", &TapShakeCountLevel::Tap);
}

void TapShakeCountLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ObjTap", &ObjTap}});
}

void TapShakeCountLevel::Tap() {
    ++k;
    HideHint();
    idiom::PlayTap();
    idiom::Shake(ObjTap, static_cast<float>(k));
    // Equality lets one tap alone solve the level; later taps still shake.
    if (k == kTaps) Solve();
}

void TapShakeCountLevel::Solve() { idiom::WinCheck(); }

}  // namespace game
