// Level_53: one press of the right button solves the level; the button then stops
// responding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_53 : public Level {
    FW_CLASS(Level_53)
public:
    fw::Ref<fw::Node> btn;   // the button that solves the level

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapBtn();
};

}  // namespace game
