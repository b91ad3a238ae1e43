// Level_171: one tap on the button takes the candle away and solves the level; the button
// stops responding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_171 : public Level {
    FW_CLASS(Level_171)
public:
    fw::Ref<fw::Node> btn;      // the tapped button
    fw::Ref<fw::Node> candle;   // taken away by the tap

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
};

}  // namespace game
