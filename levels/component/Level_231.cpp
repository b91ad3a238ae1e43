// Level_231: an apple tree with a greedy bird. Tapping the tree shakes it and tapping an
// apple drops it into the grass (each lands at a different height); neither solves the level.
// A slash detector of the template (a swipe across the bird) reports the solving step and the
// script runs the win check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_231 : public Level {
    FW_CLASS(Level_231)
public:
    // The tree's shake, degrees.
    static constexpr float kTreeShake = 1.f;
    // An apple lands within this of endMoveApple's local y (parent units), over a time
    // between the two durations (seconds).
    static constexpr float kLandSpread = 50.f;
    static constexpr float kFallMinSeconds = 0.75f;
    static constexpr float kFallMaxSeconds = 1.f;

    fw::Ref<fw::Node> objTree;          // shaken by TapTree
    fw::ClipPtr treeAudioClip, appleAudioClip;
    fw::Ref<fw::Node> endMoveApple;     // its local y: where apples land
    fw::Ref<fw::Node> parentAppleMove;  // fallen apples go under it

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objTree", objTree);
        r.field("treeAudioClip", treeAudioClip);
        r.field("appleAudioClip", appleAudioClip);
        r.field("endMoveApple", endMoveApple);
        r.field("parentAppleMove", parentAppleMove);
        r.handler("TapTree", &Level_231::TapTree);
        r.handler("TapApple", &Level_231::TapApple);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objTree", &objTree},
                           {"endMoveApple", &endMoveApple},
                           {"parentAppleMove", &parentAppleMove}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void TapTree() {
        idiom::PlayClip(treeAudioClip);
        idiom::Shake(objTree, kTreeShake);
    }

    void TapApple(fw::Node* apple) {
        if (!apple || !endMoveApple) return;
        idiom::PlayClip(appleAudioClip);
        float ground = endMoveApple->localPosition.y;
        float y = fw::Random::Range(ground - kLandSpread, ground + kLandSpread);
        float seconds = fw::Random::Range(kFallMinSeconds, kFallMaxSeconds);
        fw::Ref<fw::Node> fallen = apple;
        fw::Ref<fw::Node> parent = parentAppleMove;
        fw::Tw::LocalMoveY(apple, y, seconds)
            ->SetEase(fw::Ease::Linear)
            ->OnComplete([fallen, parent] {
                if (fallen && parent) fallen->SetParent(parent.get());
            });
    }
};

FW_REGISTER(Level_231);

}  // namespace game
