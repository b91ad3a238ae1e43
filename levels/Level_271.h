// Level_271: a slash detector of the template (the pile of leaves) reports the solving step;
// the script then swaps the worried girl for the happy one and runs the level's win.
#pragma once
#include "core/Level.h"

namespace game {

class Level_271 : public Level {
    FW_CLASS(Level_271)
public:
    fw::Ref<fw::Node> before, after;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
