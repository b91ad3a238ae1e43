// Level_138: three taps on the screw, each with the tap sound; the third takes Image away,
// shows Sum and solves the level. Later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_138 : public Level {
    FW_CLASS(Level_138)
public:
    fw::Ref<fw::Node> Image, Sum;   // before and after the third tap
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapScrew();
};

}  // namespace game
