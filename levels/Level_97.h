// Level_97: a baby cries in its cot. The milk bottle brought near its mouth (a generous reach)
// swaps in the bottle being drunk.
#pragma once
#include "core/Level.h"

namespace game {

class Level_97 : public Level {
    FW_CLASS(Level_97)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bottle, the baby's mouth, the bottle drunk
    fw::Vec2 v;
    bool boolItem = false;

    // Reach of the mouth, world units.
    static constexpr float kRadius = 1.2f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
