// Level_165: shake the tree with three taps, each harder and with its own sound; the third
// swaps Item1 for Item2 and solves the level. Later taps only play the sound.
#pragma once
#include "core/Level.h"

namespace game {

class Level_165 : public Level {
    FW_CLASS(Level_165)
public:
    fw::Ref<fw::Node> Sum;            // the tapped and shaken tree
    fw::Ref<fw::Node> Item1, Item2;   // up in the tree, and down on the ground
    fw::ClipPtr audioClip;            // played on every tap
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapTrees();
};

}  // namespace game
