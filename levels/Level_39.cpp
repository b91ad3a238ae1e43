/*
 * Counts taps on the tree and plays a different step for each of the first three, the last of
 * which ends in a delayed win check.
 */
#include "levels/Level_39.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_39);

void Level_39::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objTab", objTab);
    r.field("btn", btn);
    r.field("Left1", Left1);
    r.field("Left2", Left2);
    r.field("Left3", Left3);
    r.handler("TapTree", &Level_39::TapTree);
}

void Level_39::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objTab", &objTab},
                       {"btn", &btn},
                       {"Left1", &Left1},
                       {"Left2", &Left2},
                       {"Left3", &Left3}});
}

void Level_39::TapTree() {
    HideHint();
    idiom::PlayTap();
    // Raised before the tests, so the first tap compares as 1; from 4 on no branch matches.
    ++k;
    if (k == 1) {
        idiom::Show(Left1);
        idiom::Shake(objTab, 0.3f);
    } else if (k == 2) {
        idiom::ShowAll({Left2, Left3});
        idiom::Shake(objTab, 0.5f);
    } else if (k == 3) {
        idiom::Shake(objTab, 1);
        // Turned off now and not together with the win check, which only comes kWinDelay later.
        idiom::SetButton(btn, false);
        idiom::After(this, kWinDelay, [] { idiom::WinCheck(); });
    }
}

}  // namespace game
