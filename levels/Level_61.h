// Level_61: press the button four times. Each press only clicks; the fourth turns Speed1
// into Speed2, solves the level and the button stops responding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_61 : public Level {
    FW_CLASS(Level_61)
public:
    fw::Ref<fw::Node> btn;              // the pressed button
    fw::Ref<fw::Node> Speed1, Speed2;   // before and after the fourth press
    int k = 0;

    // The count before the press that solves the level (the fourth press).
    static constexpr int kLastTap = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapButton();
};

}  // namespace game
