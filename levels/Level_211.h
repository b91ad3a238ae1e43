// Level_211: knock on the object three times. Every tap sounds and rocks it; the third
// plays the opening sound, swaps Item for Item1 and solves the level.
#pragma once
#include "core/Level.h"

namespace game {

class Level_211 : public Level {
    FW_CLASS(Level_211)
public:
    fw::Ref<fw::Node> Item, Item1;     // before and after the third knock
    fw::ClipPtr audioClip, audioClip1; // a knock, the opening
    bool done = false;
    int k = 0;

    // The rock of every knock, degrees; knocks that solve the level.
    static constexpr float kShake = 1;
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
