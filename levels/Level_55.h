// Level_55: the puzzle lives in a component of the template (the worm put on the hook). On
// its step report the script swaps the fishing line for the one with a fish and runs the
// win check.
#pragma once
#include "core/Level.h"

namespace game {

class Level_55 : public Level {
    FW_CLASS(Level_55)
public:
    fw::Ref<fw::Node> lineBefore, lineAfter;  // the fishing line before / after the bite

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
