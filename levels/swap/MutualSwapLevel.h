// MutualSwapLevel: two objects sit in each other's place. Dropping either onto the other
// swaps them (the dropped one takes the other's place at once, the other glides over) and
// the step report wins the level; dropped anywhere else it goes back with the fail sound.
// While dragged an object draws on the "UI" sorting layer. Levels of this rule are
// subclasses that give the class name and add their decoys and scenery.
#pragma once
#include "core/Level.h"

namespace game {

class MutualSwapLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;
    fw::Vec2 posDefault1, posDefault2;
    bool isWin = false;

    // Reach of the other object, world units.
    static constexpr float kRadius = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();

private:
    void Drop(fw::Node* dropped, fw::Vec2 ownDefault, fw::Node* other, fw::Vec2 otherDefault);
};

}  // namespace game
