#include "idioms/Hints.h"

#include "audio/SoundManager.h"
#include "core/GameShell.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace game::idiom {

void OfferSecondHint(Level* level, fw::Node* hint2, fw::Node* button, float delaySeconds) {
    if (level && level->IsHintShown()) {
        level->HideHint();
        if (delaySeconds <= 0) {
            Show(hint2);
        } else {
            fw::Ref<fw::Node> h = hint2;
            After(level, delaySeconds, [h] { Show(h.get()); });
        }
        return;
    }
    Show(button);
}

void PressSecondHint(Level* level, fw::Node* hint2, std::function<void()> afterReward) {
    if (!idiom::InPlay()) return;
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(s->hintButton);
    fw::Ref<fw::Node> h = hint2;
    fw::Ref<Level> lv = level;
    GameShell::ShowRewardedAd([h, lv, afterReward] {
        GameShell::FadeOutHintIndicator(kHintIndicatorFadeSeconds);
        Show(h.get());
        GameShell::ReportHintWatched();
        if (lv && afterReward) afterReward();
    });
}

void FollowHidingHint(Level* level, fw::Node* n) {
    if (level) level->HideHint();
    FollowZ(n);
}

void FollowHidingHint(Level* level, fw::Node* n, float rotationZ) {
    if (level) level->HideHint();
    FollowZ(n, rotationZ);
}

}  // namespace game::idiom
