// Level_257: at the cinema the giraffe sits in front of the little boy. Dropping either onto
// the other swaps their seats (the dropped one takes the other's seat at once, the other
// glides over) and the level is won; dropped anywhere else it goes back. The popcorn is a
// decoy that always goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_257 : public Level {
    FW_CLASS(Level_257)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;
    fw::Ref<fw::Node> popcorn;     // decoy
    fw::Vec2 posDefault1, posDefault2, posPopcorn;
    bool isWin = false;

    // Reach of the other one, world units.
    static constexpr float kRadius = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
    void DragPopcorn();
    void EndDragPopcorn();

private:
    void Drop(fw::Node* dropped, fw::Vec2 ownDefault, fw::Node* other, fw::Vec2 otherDefault);
};

}  // namespace game
