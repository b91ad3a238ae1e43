// Level_187: the picnic basket hangs high in the tree, out of reach. A slide across its rope
// (a node tagged "link") cuts it and lunch drops onto the blanket. Tapping the basket only
// swings it, a little harder each time.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_187 : public Level {
    FW_CLASS(Level_187)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the basket on its rope, the cut rope and the basket below
    fw::Ref<fw::Node> Sum;           // the hanging basket, swings when tapped
    fw::ClipPtr basket;              // its creak
    int k = 0;                       // taps on the basket
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

    void TapItem();
};

}  // namespace game
