/*
 * Turns one tap into a win: the button goes off, the umbrella shakes, and the shake's completion
 * hides it and runs the win check.
 */
#include "levels/Level_122.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_122);

void Level_122::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btnUmbrella", btnUmbrella);
    r.field("umbrellaBefore", umbrellaBefore);
    r.field("audioClip", audioClip);
    r.handler("TapUmbrella", &Level_122::TapUmbrella);
}

void Level_122::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btnUmbrella", &btnUmbrella},
                       {"umbrellaBefore", &umbrellaBefore}});
}

void Level_122::TapUmbrella() {
    idiom::PlayTap();
    if (IsHintShown()) HideHint();
    idiom::SetButton(btnUmbrella, false);
    idiom::PlayClip(audioClip);
    // The callback takes its own Ref, so it can hide the umbrella later without going through the
    // level.
    fw::Ref<fw::Node> umbrella = umbrellaBefore;
    idiom::Shake(umbrellaBefore, kShake)->OnComplete([umbrella] {
        idiom::Hide(umbrella);
        idiom::WinCheck();
    });
}

}  // namespace game
