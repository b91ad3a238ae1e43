// Level_118: shake the bin with three taps, each one harder and with its own sound. Half a
// second after the third the bin gives way to its after picture, and only then is the level
// solved.
#pragma once
#include "core/Level.h"

namespace game {

class Level_118 : public Level {
    FW_CLASS(Level_118)
public:
    fw::Ref<fw::Node> Recycle, Recycle1;   // the tapped bin, and the bin after the shaking
    fw::ClipPtr audioClip;                 // played on every tap
    int k = 0;

    // Seconds after the third tap until the swap and the win check.
    static constexpr float kLadderDelay = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap_Recycle();

private:
    fw::Routine DelayLadder();
};

}  // namespace game
