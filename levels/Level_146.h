// Level_146: pull the cord twice (two taps, each with the tap sound); the second swaps Cord
// for Cord1 and solves the level. Later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_146 : public Level {
    FW_CLASS(Level_146)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the cord before and after the second pull
    int k = 0;

    // Pulls that solve the level.
    static constexpr int kTaps = 2;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapCord();
};

}  // namespace game
