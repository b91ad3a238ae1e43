// Level_122: one tap on the closed umbrella. It wobbles with its own sound, then goes away
// and the level is solved (the after picture holds it open); its button stops responding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_122 : public Level {
    FW_CLASS(Level_122)
public:
    fw::Ref<fw::Node> btnUmbrella;      // the button on the umbrella
    fw::Ref<fw::Node> umbrellaBefore;   // the closed umbrella, shaken then hidden
    fw::ClipPtr audioClip;              // played on the tap

    // The wobble of the umbrella, degrees.
    static constexpr float kShake = 1;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapUmbrella();
};

}  // namespace game
