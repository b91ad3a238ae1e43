// Level_243: sunset time. The sun, carried down to the horizon, sets (the level is won); let
// go anywhere else it goes back up. Its reflection in the sea keeps the sun's own place
// under its mirrored parent, so it follows every move.
#pragma once
#include "core/Level.h"

namespace game {

class Level_243 : public Level {
    FW_CLASS(Level_243)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> childObjDrag;   // carried: takes objDrag's local position
    float offset = 0.86f;             // reach of the horizon, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
};

}  // namespace game
