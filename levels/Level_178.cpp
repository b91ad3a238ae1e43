/*
 * A one-tap level whose single handler shuts the button off, starts an animation and runs the win
 * check.
 */
#include "levels/Level_178.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/SkeletonGraphic.h"

namespace game {

FW_REGISTER(Level_178);

void Level_178::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("enemy", enemy);
    r.handler("Tap", &Level_178::Tap);
}

void Level_178::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"enemy", &enemy}});
}

void Level_178::Tap() {
    HideHint();
    idiom::SetButton(btn, false);
    // Without an enemy only the animation is lost. The win check does not wait for it to end.
    if (enemy) enemy->SetAnimation(0, kReaction, false);
    idiom::WinCheck();
}

}  // namespace game
