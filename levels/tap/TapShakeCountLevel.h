// TapShakeCountLevel: shake the object by tapping it, a little harder each time (±k degrees
// on the k-th tap); the third tap solves the level. Later taps go on counting and shaking.
// Levels of this rule are subclasses that give the class name and replace `Solve` where the
// third tap does more than the win check.
#pragma once
#include "core/Level.h"

namespace game {

class TapShakeCountLevel : public Level {
public:
    fw::Ref<fw::Node> ObjTap;   // the tapped and shaken object
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();

protected:
    // The tap that solves the level: the win check.
    virtual void Solve();
};

}  // namespace game
