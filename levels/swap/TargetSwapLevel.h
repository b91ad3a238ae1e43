// TargetSwapLevel: two objects sit in each other's place. Dropping either one on its own
// target swaps them (the dropped one takes the other's place at once, the other glides
// over) and the step report runs the win check; dropped anywhere else it goes back. Levels
// of this rule are subclasses that give the class name, and add their decoys where they
// have some.
#pragma once
#include "core/Level.h"

namespace game {

class TargetSwapLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Ref<fw::Node> parentDrag, parentEndDrag;   // drag parent, home parent
    fw::Vec2 posDefault1, posDefault2;

    // Reach of each target, world units.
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
    void Drop(fw::Node* dropped, fw::Node* target, fw::Vec2 ownDefault, fw::Node* other,
              fw::Vec2 otherDefault);
};

}  // namespace game
