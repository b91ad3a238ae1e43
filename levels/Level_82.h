// Level_82: the first tap on the object swaps it for its after picture and solves the
// level; later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_82 : public Level {
    FW_CLASS(Level_82)
public:
    fw::Ref<fw::Node> Item, Item1;   // the tapped object and what replaces it
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
