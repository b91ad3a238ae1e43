// Level_218: a boulder has rolled in front of the mouse hole. Pushed far enough away, it stays
// where it is left and the mouse can come out.
#pragma once
#include "core/Level.h"

namespace game {

class Level_218 : public Level {
    FW_CLASS(Level_218)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the boulder, the mouse hole
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    bool boolItem = false;

    // The boulder must end at least this far from the hole, world units.
    static constexpr float kRadius = 0.9f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
