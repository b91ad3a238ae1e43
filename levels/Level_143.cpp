/*
 * Counts taps on one button and shakes the snowman by the running count, until the last tap
 * switches the button off and asks for the win.
 */
#include "levels/Level_143.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_143);

void Level_143::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("rectSnowMan", rectSnowMan);
    r.field("audioClip", audioClip);
    r.handler("Tap", &Level_143::Tap);
}

void Level_143::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"rectSnowMan", &rectSnowMan}});
}

void Level_143::Tap() {
    ++k;
    idiom::PlayTap();
    HideHint();
    idiom::Shake(rectSnowMan, static_cast<float>(k));
    idiom::PlayClip(audioClip);
    // Equality rather than >= lets this branch run once, at k = 3.
    if (k == kTaps) {
        idiom::SetButton(btn, false);
        idiom::WinCheck();
    }
}

}  // namespace game
