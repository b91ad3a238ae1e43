// Level_59: tap the object twice; each tap rocks it by ±3 degrees, the second solves the
// level and the button stops responding.
#pragma once
#include "core/Level.h"

namespace game {

class Level_59 : public Level {
    FW_CLASS(Level_59)
public:
    fw::Ref<fw::Node> ObjTap;   // the tapped and shaken object
    fw::Ref<fw::Node> btn;      // its button
    int k = 0;

    // The rock of every tap, degrees.
    static constexpr float kShake = 3;
    // The count before the tap that solves the level (the second tap).
    static constexpr int kLastTap = 1;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
};

}  // namespace game
