// Level_72: the puzzle lives in a component of the template (the jar lid pulled off). On
// its step report the script disables the pointer event relay objDrag, so the solved
// object takes no more drags, and runs the win check.
#pragma once
#include "core/Level.h"

namespace fw {
class PointerRelay;
}

namespace game {

class Level_72 : public Level {
    FW_CLASS(Level_72)
public:
    fw::Ref<fw::PointerRelay> objDrag;  // the relay of the node the player drags

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
