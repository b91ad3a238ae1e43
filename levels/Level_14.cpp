/*
 * Watches in the fixed step for a slide over a link node and then solves the level once. The slide
 * is read from the static flag of Lv30_Swipe, so this code depends on that class to set it. The
 * hint is reached through the Level on the same node.
 */
#include "levels/Level_14.h"

#include "idioms/Idioms.h"
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Level_14);

void Level_14::Reflect(fw::Reflector& r) {
    r.field("ParentBall", ParentBall);
    r.field("Ball", Ball);
    r.field("Ball1", Ball1);
}

void Level_14::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ParentBall", &ParentBall}, {"Ball", &Ball}, {"Ball1", &Ball1}});
    // Without that Level the cut would still run the win check, but no hint would be hidden.
    if (node() && !node()->GetComponent<Level>())
        report.Problem("Level_14 needs a Level beside it on the level's node");
}

void Level_14::Start() {
    _boolItem = false;
    audioSource = node() ? node()->GetComponent<fw::AudioSource>() : nullptr;
}

void Level_14::FixedUpdate() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    // Makes the following fixed steps return at the top, so the cut happens once.
    _boolItem = true;
    // The tween is started and not waited for: the win check below runs in the same step, before
    // the 1.2 seconds are over.
    if (ParentBall)
        fw::Tw::LocalMove(ParentBall->node(), kFloatTo, kFloatSeconds)->SetEase(fw::Ease::Linear);
    idiom::Replace(Ball, Ball1);
    if (Level* level = node()->GetComponent<Level>()) level->HideHint();
    idiom::WinCheck();
}

}  // namespace game
