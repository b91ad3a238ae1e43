// Level_283: a hungry bee buzzes about the garden. Brought near the big flower (a generous
// reach) it settles on it to drink.
#pragma once
#include "core/Level.h"

namespace game {

class Level_283 : public Level {
    FW_CLASS(Level_283)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bee, the flower, the bee on the flower
    fw::Vec2 v;
    bool boolItem = false;

    // Reach of the flower, world units.
    static constexpr float kRadius = 1.2f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
