// Level_155: one tap on `before`; it stops responding and wobbles twice, then gives way to
// `after` with the level's sound and the level is solved.
#pragma once
#include "core/Level.h"

namespace game {

class Level_155 : public Level {
    FW_CLASS(Level_155)
public:
    fw::Ref<fw::Node> before, after;   // the tapped object (a button) and what replaces it
    fw::ClipPtr audioClip;             // played when it gives way

    // The wobble: degrees and loops.
    static constexpr float kShake = 1.25f;
    static constexpr int kShakeLoops = 2;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
};

}  // namespace game
