/*
 * Plays a pump that is pressed several times before it bursts a balloon. Tap counts the press in k
 * and sends the button down; Pressed runs when it is down and either shows the next balloon or
 * ends the level. The button is off from the tap until it is back up, which keeps two presses from
 * overlapping.
 */
#include "levels/Level_129.h"

#include <string>

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_129);

void Level_129::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("fakeBalloons", fakeBalloons);
    r.field("balloonBoom", balloonBoom);
    r.field("audioClip", audioClip);
    r.field("audioClipBoom", audioClipBoom);
    r.handler("Tap", &Level_129::Tap);
}

void Level_129::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"balloonBoom", &balloonBoom}});
    // Pressed reads index k for k of 1 and 2, so three entries are needed; entry 0 is hidden by it
    // but not shown.
    if (fakeBalloons.size() < static_cast<size_t>(kTaps))
        report.Problem("fakeBalloons needs a balloon for each size before the burst");
    for (size_t i = 0; i < fakeBalloons.size(); ++i)
        if (!fakeBalloons[i]) report.Problem("fakeBalloons[" + std::to_string(i) + "] is not set");
}

void Level_129::Tap() {
    idiom::SetButton(btn, false);
    ++k;
    if (!btn) return;
    fw::Tw::LocalMoveY(btn, btn->localPosition.y - kPress, kPressSeconds)
        ->OnComplete([this] { Pressed(); });
}

void Level_129::Pressed() {
    for (auto& b : fakeBalloons) idiom::Hide(b);
    // k was already raised in Tap: the first press shows entry 1, the second entry 2, and the
    // third skips this branch.
    if (k < kTaps) {
        if (static_cast<size_t>(k) < fakeBalloons.size()) idiom::Show(fakeBalloons[k]);
        idiom::PlayClip(audioClip);
        fw::Ref<fw::Node> button = btn;
        // Undoes the move made in Tap: a button at y 100 went down to 75 and returns to 100.
        fw::Tw::LocalMoveY(btn, btn->localPosition.y + kPress, kPressSeconds)
            ->OnComplete([button] { idiom::SetButton(button, true); });
        return;
    }
    if (k == kTaps) {
        HideHint();
        idiom::SetButton(btn, false);
        idiom::Show(balloonBoom);
        idiom::PlayClip(audioClipBoom);
        idiom::WinCheck();
    }
}

}  // namespace game
