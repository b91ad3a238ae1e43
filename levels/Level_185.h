// Level_185: a toy car has lost a wheel. The wheel dropped on the empty axle goes back on.
#pragma once
#include "core/Level.h"

namespace game {

class Level_185 : public Level {
    FW_CLASS(Level_185)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the wheel, the axle, the wheel fitted
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
