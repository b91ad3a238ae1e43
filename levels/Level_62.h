// Level_62: press the button three times; every press clicks, the third solves the level
// and the button stops responding. The step report is the base one.
#pragma once
#include "core/Level.h"

namespace game {

class Level_62 : public Level {
    FW_CLASS(Level_62)
public:
    fw::Ref<fw::Node> btn;   // the pressed button
    int k = 0;

    // Presses that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapButton();
};

}  // namespace game
