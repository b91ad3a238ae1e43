/*
 * The two taps give feedback only: the tree shakes and an apple falls to a random height. The win
 * comes separately, through a step report to OnUpdate.
 */
#include "levels/Level_231.h"

#include "idioms/Idioms.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_231);

void Level_231::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objTree", objTree);
    r.field("treeAudioClip", treeAudioClip);
    r.field("appleAudioClip", appleAudioClip);
    r.field("endMoveApple", endMoveApple);
    r.field("parentAppleMove", parentAppleMove);
    r.handler("TapTree", &Level_231::TapTree);
    r.handler("TapApple", &Level_231::TapApple);
}

void Level_231::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objTree", &objTree},
                       {"endMoveApple", &endMoveApple},
                       {"parentAppleMove", &parentAppleMove}});
}

void Level_231::OnUpdate() {
    Level::OnUpdate();
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_231::TapTree() {
    idiom::PlayClip(treeAudioClip);
    idiom::Shake(objTree, kTreeShake);
}

void Level_231::TapApple(fw::Node* apple) {
    if (!apple || !endMoveApple) return;
    idiom::PlayClip(appleAudioClip);
    float ground = endMoveApple->localPosition.y;
    // With endMoveApple at local y -100 the apple stops between -150 and -50. The value is used as
    // the apple's own local y, so the parents of both nodes need matching frames.
    float y = fw::Random::Range(ground - kLandSpread, ground + kLandSpread);
    float seconds = fw::Random::Range(kFallMinSeconds, kFallMaxSeconds);
    fw::Ref<fw::Node> fallen = apple;
    fw::Ref<fw::Node> parent = parentAppleMove;
    fw::Tw::LocalMoveY(apple, y, seconds)
        ->SetEase(fw::Ease::Linear)
        ->OnComplete([fallen, parent] {
            // Reparenting waits for the end of the fall, so the tween keeps its local frame; the
            // refs are tested because this runs up to a second after the tap.
            if (fallen && parent) fallen->SetParent(parent.get());
        });
}

}  // namespace game
