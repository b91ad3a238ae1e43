/*
 * A tap switches the button off before the shake starts, and the shake's completion hides the
 * umbrella and runs the win check.
 */
#include "levels/Level_122.h"

#include "levels/LevelScript.h"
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
    script::PlayTap();
    if (IsHintShown()) HideHint();
    script::SetButton(btnUmbrella, false);
    script::PlayClip(audioClip);
    // The callback holds its own copy of the reference instead of this, so finishing the shake
    // reads no member of the level.
    fw::Ref<fw::Node> umbrella = umbrellaBefore;
    script::Shake(umbrellaBefore, kShake)->OnComplete([umbrella] {
        script::Hide(umbrella);
        idiom::WinCheck();
    });
}

}  // namespace game
