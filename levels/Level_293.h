// Level_293: the old king has lost his crown. Dropped on his head, the crown is back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_293 : public Level {
    FW_CLASS(Level_293)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the crown, the king's head, the crown worn
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    bool boolItem = false;

    // Reach of the head, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
