/*
 * Each physics step looks for a rope piece under the pointer and cuts it if the swipe flag shared
 * with Lv30_Swipe is up.
 */
#include "levels/RopeCutLevel.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"

namespace game {

void RopeCutLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field(wholeName_, Cord);
    r.field(cutName_, Cord1);
}

void RopeCutLevel::Validate(fw::ValidationReport& report) const {
    // Reflect uses the same two names, so a reported problem names the field as the template knows
    // it.
    idiom::Need(report, {{wholeName_, &Cord},
                       {cutName_, &Cord1}});
}

void RopeCutLevel::Start() {
    _boolItem = false;
    audioSource = idiom::LevelAudio(this);
}

void RopeCutLevel::FixedUpdate() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    // The flag is static and outlives this cut; clearing it uses the swipe up.
    Lv30_Swipe::swipe = false;
    idiom::Replace(Cord, Cord1);
    if (stopSlideOnCut)
        if (auto* slide = node()->GetComponent<Lv30_Swipe>()) slide->SetEnabled(false);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
