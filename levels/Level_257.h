// Level_257: at the cinema the giraffe sits in front of the little boy. Dropping either onto
// the other swaps their seats (the dropped one takes the other's seat at once, the other
// glides over) and the level is won; dropped anywhere else it goes back. The popcorn is a
// decoy that always goes back.
#pragma once
#include "levels/MutualSwapLevel.h"

namespace game {

class Level_257 : public MutualSwapLevel {
    FW_CLASS(Level_257)
public:
    fw::Ref<fw::Node> popcorn;     // decoy
    fw::Vec2 posPopcorn;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPopcorn();
    void EndDragPopcorn();
};

}  // namespace game
