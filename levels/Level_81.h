// Level_81: the first tap on the object takes it away and solves the level; later taps are
// only counted.
#pragma once
#include "core/Level.h"

namespace game {

class Level_81 : public Level {
    FW_CLASS(Level_81)
public:
    fw::Ref<fw::Node> Item;   // taken away by the first tap
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
