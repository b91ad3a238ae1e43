// Level_181: the first tap on the object swaps Item1 for Item2 and solves the level; later
// taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_181 : public Level {
    FW_CLASS(Level_181)
public:
    fw::Ref<fw::Node> Item1, Item2;   // before and after the tap
    bool done = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
