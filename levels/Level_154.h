// Level_154: the puzzle lives in a component of the template (a slash detector over the dust on
// the old photo). On its step report the script runs the base, hides `before` and
// runs the win check.
#pragma once
#include "core/Level.h"

namespace game {

class Level_154 : public Level {
    FW_CLASS(Level_154)
public:
    fw::Ref<fw::Node> before;  // hidden when the step is done

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
