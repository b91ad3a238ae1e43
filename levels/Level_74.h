// Level_74: one tap on the right object turns it by 45 degrees and solves the level; its
// button then stops responding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_74 : public Level {
    FW_CLASS(Level_74)
public:
    fw::Ref<fw::Node> btn;   // the tapped button, turned on the tap

    // The button node's local z angle after the tap, degrees.
    static constexpr float kTurn = 45;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapBtn();
};

}  // namespace game
