// Level_47: shake the object by tapping it, a little harder each time (±k degrees on the
// k-th tap); the third tap solves the level. Later taps go on counting and shaking.
#pragma once
#include "core/Level.h"

namespace game {

class Level_47 : public Level {
    FW_CLASS(Level_47)
public:
    fw::Ref<fw::Node> ObjTap;   // the tapped and shaken object
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
};

}  // namespace game
