// Level_288: the first tap on the object swaps Item for Item1, takes Item2 away and solves
// the level; later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_288 : public Level {
    FW_CLASS(Level_288)
public:
    fw::Ref<fw::Node> Item, Item1;   // before and after the tap
    fw::Ref<fw::Node> Item2;         // taken away by the tap
    bool done = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
