// PairTradeLevel: two things sit in each other's place. Dropping either onto the other makes
// them trade places and solves the level; a drop elsewhere sends only the dragged one home,
// with the fail sound. Levels of this rule are subclasses that give the class name and add
// their decoys where they have some.
#pragma once
#include "levels/swap/PaintPairLevel.h"

namespace game {

class PairTradeLevel : public PaintPairLevel {
public:
    bool boolItem = false;

    // Reach of the other one, world units.
    static constexpr float kRadius = 0.5f;

    void Start() override;
    void DragPaint(int which) override;
    void EndDragPaint(int which) override;
};

}  // namespace game
