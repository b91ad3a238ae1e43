// Level_71: the puzzle lives in a component of the template (the chick carried back to its
// nest). On its step report the script disables the pointer event relay objDrag, so the
// solved object takes no more drags, and runs the win check.
#pragma once
#include "core/Level.h"

namespace fw {
class PointerRelay;
}

namespace game {

class Level_71 : public Level {
    FW_CLASS(Level_71)
public:
    fw::Ref<fw::PointerRelay> objDrag;  // the relay of the node the player drags

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
