// TurnedDragLevel: the target-drop family's base for levels whose `objDrag` is turned to
// `rotationZ` (world degrees) while dragged towards `target`, with the reach `offset` (world
// units, 0.86 unless the template says otherwise) and `isPosVZero` (the angle after a drag is
// 0 rather than rotationZ, where the level reads it) from the template; objDrag's local
// (x, y) at the start is `posDefault`. The level adds its handlers and its twist.
#pragma once
#include "core/Level.h"

namespace game {

class TurnedDragLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag, target;
    float offset = 0.86f;        // reach of the target, world units
    float rotationZ = 0;         // world angle while dragged, degrees
    bool isPosVZero = false;
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
};

}  // namespace game
