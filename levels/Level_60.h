// Level_60: shake the object by tapping it, a little harder each time (±k degrees on the
// k-th tap); the third tap solves the level and its button stops responding.
#pragma once
#include "levels/TapShakeCountLevel.h"

namespace game {

class Level_60 : public TapShakeCountLevel {
    FW_CLASS(Level_60)
public:
    fw::Ref<fw::Node> btn;   // the tapped object's button

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

protected:
    void Solve() override;
};

}  // namespace game
