/*
 * Turns one tap into a delayed win: the swap and the win check wait for the wobble to complete.
 */
#include "levels/Level_155.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_155);

void Level_155::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
    r.field("audioClip", audioClip);
    r.handler("Tap", &Level_155::Tap);
}

void Level_155::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before},
                       {"after", &after}});
}

void Level_155::Tap() {
    // Off before the wobble starts, so a second tap cannot start another one.
    idiom::SetButton(before, false);
    HideHint();
    // The callback holds its own copies and does not capture the level.
    fw::Ref<fw::Node> b = before, a = after;
    fw::ClipPtr clip = audioClip;
    idiom::Shake(before, kShake, kShakeLoops)->OnComplete([b, a, clip] {
        idiom::PlayClip(clip);
        idiom::Replace(b, a);
        idiom::WinCheck();
    });
}

}  // namespace game
