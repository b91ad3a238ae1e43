#include "levels/tap/TapShakeCountLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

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
    if (k == kTaps) Solve();
}

void TapShakeCountLevel::Solve() { idiom::WinCheck(); }

// The levels that are this rule under their own name (their templates set the fields).
// Shake the object by tapping it, a little harder each time (±k degrees on the k-th tap); the
// third tap solves the level. Later taps go on counting and shaking.
FW_LEVEL(Level_47, TapShakeCountLevel);

}  // namespace game
