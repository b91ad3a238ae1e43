// Level_111: shake the basket with three taps, each one harder and with its own sound; the
// third solves the level and the basket's button stops responding. The step report does
// nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_111 : public Level {
    FW_CLASS(Level_111)
public:
    fw::Ref<fw::Node> Recycle;   // the tapped and shaken basket
    fw::Ref<fw::Node> btn;       // its button
    fw::ClipPtr basket;          // played on every tap
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override {}

    void Tap_Recycle();
};

}  // namespace game
