// ItemDropUnderLevel: the item style with a drag parent. `Item` is carried under
// `ParentItem` while dragged and goes back under `ParentItem1` when let go; dropped within
// `radius` of `Pos` it gives way to `Item1` and the level is solved, dropped anywhere else
// it goes back with the fail sound. The template gives `radius` (world units) where the
// target's reach is not the common 0.86; a level of this rule is one FW_LEVEL line.
#pragma once
#include "core/Level.h"

namespace game {

class ItemDropUnderLevel : public Level {
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the dragged item, its target, the item in place
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    float radius;                                // reach of the target, world units
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();

    ItemDropUnderLevel();
};

}  // namespace game
