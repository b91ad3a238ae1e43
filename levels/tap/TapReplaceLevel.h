// TapReplaceLevel: the first tap on the object swaps `Item` for its after picture `Item1`
// and solves the level; later taps do nothing. The levels of this rule differ in their
// templates alone and are thin subclasses that give the class name.
#pragma once
#include "core/Level.h"

namespace game {

class TapReplaceLevel : public Level {
public:
    fw::Ref<fw::Node> Item, Item1;   // the tapped object and what replaces it
    bool done = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
