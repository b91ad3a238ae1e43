// PairDropLevel: the target-drop family's base for two dragged things, `objDrag1` and
// `objDrag2`, each with its own target, `target1` and `target2`; their local (x, y) at the
// start are `posDefault1` and `posDefault2`. The level adds its handlers and what a drop does.
#pragma once
#include "core/Level.h"

namespace game {

class PairDropLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Vec2 posDefault1, posDefault2;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
};

}  // namespace game
