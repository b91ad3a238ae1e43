// Level_139: three taps, each with the level's sound: the second shows Water, the third
// solves the level. Later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_139 : public Level {
    FW_CLASS(Level_139)
public:
    fw::Ref<fw::Node> Water;   // shown by the second tap
    fw::ClipPtr audioClip;     // played on each of the three taps
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapWater();
};

}  // namespace game
