// Level_215: the king wears a baseball cap and the batter wears the crown. Dropping either
// hat onto the other makes them trade places and solves the level; a drop elsewhere sends
// only the dragged hat home. The top hat on the stand is a decoy.
#pragma once
#include "levels/PairTradeLevel.h"

namespace game {

class Level_215 : public PairTradeLevel {
    FW_CLASS(Level_215)
public:
    fw::Ref<fw::Node> Obj, ParentItem2;          // decoy and its home parent
    fw::Vec2 v3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragObj();
    void EndDragObj();
};

}  // namespace game
