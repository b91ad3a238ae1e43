#include "levels/swipe/RopeCutLevel.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

void RopeCutLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field(wholeName_, Cord);
    r.field(cutName_, Cord1);
}

void RopeCutLevel::Validate(fw::ValidationReport& report) const {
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
    Lv30_Swipe::swipe = false;
    idiom::Replace(Cord, Cord1);
    if (stopSlideOnCut)
        if (auto* slide = node()->GetComponent<Lv30_Swipe>()) slide->SetEnabled(false);
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// Cut the rope. A slide that crosses a rope piece (a node tagged "link") cuts it: the piece goes,
// the rope falls apart and the level is solved. Touching the rope without sliding does nothing.
FW_LEVEL(Level_90, RopeCutLevel);
// The cheese hangs on a string high above the hungry mouse. A slide across the string (a node
// tagged "link") cuts it and the cheese drops. Touching the string without sliding does nothing.
FW_LEVEL(Level_114, RopeCutLevel);
// The grapes hang on their stalk far above the fox. A slide across the stalk (a node tagged
// "link") cuts it and the bunch drops into the fox's paws. Touching the stalk without sliding does
// nothing.
FW_LEVEL(Level_262, RopeCutLevel);
// The birthday present is tied up tight with string. A slide across the string (a node tagged
// "link") cuts it and the present opens. Touching the string without sliding does nothing.
FW_LEVEL(Level_263, RopeCutLevel);

}  // namespace game
