// Level_232: the puzzle lives in a component of the template (the scoop put on the empty
// cone). On its step report the script swaps the before/after pair and runs the win check.
#pragma once
#include "core/Level.h"

namespace game {

class Level_232 : public Level {
    FW_CLASS(Level_232)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
