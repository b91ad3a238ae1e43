// Level_137: a tap on the picture turns P1 into P2 and solves the level.
#pragma once
#include "core/Level.h"

namespace game {

class Level_137 : public Level {
    FW_CLASS(Level_137)
public:
    fw::Ref<fw::Node> P1, P2;   // the picture before and after

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapPicture();
};

}  // namespace game
