// Level_40: the puzzle lives in a component of the template (the sofa cushion that is
// dragged off the seat). On its step report the script takes the cushion (`seat`) away and
// runs the win check. `tap` serves the scenery the player may poke: it does nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_40 : public Level {
    FW_CLASS(Level_40)
public:
    fw::Ref<fw::Node> seat;  // hidden when the step is done

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void tap();
};

}  // namespace game
