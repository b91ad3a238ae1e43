// Level_159: shake the tree with three taps, each harder and with its own sound; the third
// brings Item2 out and solves the level. Taps after that do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_159 : public Level {
    FW_CLASS(Level_159)
public:
    fw::Ref<fw::Node> Sum;     // the tapped and shaken tree
    fw::Ref<fw::Node> Item2;   // what the third shake brings out
    fw::ClipPtr audioClip;     // played on every tap
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapTrees();
};

}  // namespace game
