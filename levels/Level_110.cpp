/*
 * Runs the win check on a step report while the level is live, and answers taps on the basket with
 * a shake that has no part in winning.
 */
#include "levels/Level_110.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_110);

namespace {
// The basket's shake: ±1.5 degrees, two loops.
constexpr float kBasketShake = 1.5f;
constexpr int kBasketShakeLoops = 2;
}  // namespace

void Level_110::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("rect", rect);
    r.handler("TapBasket", &Level_110::TapBasket);
}

void Level_110::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn}, {"rect", &rect}});
}

void Level_110::OnUpdate() {
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_110::TapBasket() {
    idiom::PlayTap();
    // Off until the shake completes, so a second tap cannot start another shake over it.
    idiom::SetButton(btn, false);
    HideHint();
    fw::Ref<fw::Node> button = btn;
    idiom::Shake(rect, kBasketShake, kBasketShakeLoops)->OnComplete([button] {
        idiom::SetButton(button.get(), true);
    });
}

}  // namespace game
