// Level_101: the puzzle lives in a component of the template (the ice cube dropped into the
// hot tea). On its step report the script hides `before` (the steam) and runs the win check;
// it does not run the base.
#pragma once
#include "core/Level.h"

namespace game {

class Level_101 : public Level {
    FW_CLASS(Level_101)
public:
    fw::Ref<fw::Node> before;  // hidden when the step is done

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
