// Level_231: an apple tree with a greedy bird. Tapping the tree shakes it and tapping an
// apple drops it into the grass (each lands at a different height); neither solves the level.
// A slash detector of the template (a swipe across the bird) reports the solving step and the
// script runs the win check.
#pragma once
#include "core/Level.h"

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

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void TapTree();
    void TapApple(fw::Node* apple);
};

}  // namespace game
