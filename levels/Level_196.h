// Level_196: the family photos hang over the wrong name plates. Dropping Mum's or Dad's
// photo onto the other makes them trade places and solves the level; a drop elsewhere
// sends both home. The baby's photo is already right and simply goes back.
#pragma once
#include "levels/PaintingSwapLevel.h"

namespace game {

class Level_196 : public PaintingSwapLevel {
    FW_CLASS(Level_196)
public:
    fw::Ref<fw::Node> Paint3;
    fw::Vec2 v3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint3();
    void EndDragPaint3();
};

}  // namespace game
