/*
 * Counts taps: the first two shake with growing strength, the third shakes hardest, turns the
 * button off and runs the win check.
 */
#include "levels/Level_111.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_111);

void Level_111::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Recycle", Recycle);
    r.field("btn", btn);
    r.field("basket", basket);
    r.handler("Tap_Recycle", &Level_111::Tap_Recycle);
}

void Level_111::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Recycle", &Recycle},
                       {"btn", &btn}});
}

void Level_111::Tap_Recycle() {
    idiom::PlayClip(basket);
    // Raised before the tests, so the first tap sees 1; past 3 a tap would only play the clip.
    ++k;
    if (k < 3) {
        idiom::Shake(Recycle, idiom::Escalate(k, {2, 3}));
    } else if (k == 3) {
        idiom::Shake(Recycle, 5);
        idiom::SetButton(btn, false);
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
