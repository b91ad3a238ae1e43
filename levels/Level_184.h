// Level_184: a coin and a piggy bank. The coin dropped on the slot goes in.
#pragma once
#include "core/Level.h"

namespace game {

class Level_184 : public Level {
    FW_CLASS(Level_184)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the coin, the slot, the coin going in
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    bool boolItem = false;

    // Reach of the slot, world units.
    static constexpr float kRadius = 0.9f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
