/*
 * Counts taps on one button: each Tap clicks and shakes ObjTap, and the one that reaches kLastTap
 * turns the button off and runs the win check.
 */
#include "levels/Level_59.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_59);

void Level_59::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("ObjTap", ObjTap);
    r.field("btn", btn);
    r.handler("Tap", &Level_59::Tap);
}

void Level_59::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ObjTap", &ObjTap},
                       {"btn", &btn}});
}

void Level_59::Tap() {
    HideHint();
    idiom::PlayTap();
    idiom::Shake(ObjTap, kShake);
    // Compares the count before this tap: the first sees 0, the second sees 1 and wins, and a
    // third would see 2 and not match.
    if (k++ == kLastTap) {
        idiom::SetButton(btn, false);
        idiom::WinCheck();
    }
}

}  // namespace game
