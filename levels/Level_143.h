// Level_143: tap the snowman three times; each tap rocks it harder (±k degrees) with its
// own sound, and the third solves the level and stops its button.
#pragma once
#include "core/Level.h"

namespace game {

class Level_143 : public Level {
    FW_CLASS(Level_143)
public:
    fw::Ref<fw::Node> btn;           // the snowman's button
    fw::Ref<fw::Node> rectSnowMan;   // what the taps rock
    fw::ClipPtr audioClip;           // played on every tap
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
};

}  // namespace game
