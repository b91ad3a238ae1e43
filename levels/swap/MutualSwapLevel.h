// MutualSwapLevel: two objects sit in each other's place. Dropping either onto the other
// swaps them (the dropped one takes the other's place at once, the other glides over) and
// the step report wins the level; dropped anywhere else it goes back with the fail sound.
// While dragged an object draws on the "UI" sorting layer. Levels of this rule are
// subclasses that give the class name and add their decoys and scenery.
#pragma once
#include "levels/swap/SwapPairLevel.h"

namespace game {

class MutualSwapLevel : public SwapPairLevel {
public:
    bool isWin = false;

    // Reach of the other object, world units.
    static constexpr float kRadius = 0.5f;

    void Start() override;
    void OnUpdate() override;
    void DragItem(int which) override;
    void EndDragItem(int which) override;
};

}  // namespace game
