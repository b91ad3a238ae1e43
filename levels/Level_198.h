// Level_198: a jigsaw with one gap. The last piece dropped on the gap completes it.
#pragma once
#include "core/Level.h"

namespace game {

class Level_198 : public Level {
    FW_CLASS(Level_198)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the piece, the gap, the piece in place
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
