// Level_273: a drag-to-target component of the template (the battery) reports the solving step;
// the script then swaps the flat robot for the charged one and runs the level's win.
#pragma once
#include "core/Level.h"

namespace game {

class Level_273 : public Level {
    FW_CLASS(Level_273)
public:
    fw::Ref<fw::Node> before, after;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
