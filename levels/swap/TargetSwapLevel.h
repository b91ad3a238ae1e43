// TargetSwapLevel: two objects sit in each other's place. Dropping either one on its own
// target swaps them (the dropped one takes the other's place at once, the other glides
// over) and the step report runs the win check; dropped anywhere else it goes back. Levels
// of this rule are subclasses that give the class name, and add their decoys where they
// have some; one whose targets reach further sets `radius1` / `radius2`, and one whose
// solving drop does something else than the swap replaces `Solve`.
#pragma once
#include "levels/swap/SwapPairLevel.h"

namespace game {

class TargetSwapLevel : public SwapPairLevel {
public:
    fw::Ref<fw::Node> target1, target2;
    fw::Ref<fw::Node> parentDrag, parentEndDrag;   // drag parent, home parent

    // Reach of target1 and target2, world units.
    float radius1 = 0.5f, radius2 = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
    void DragItem(int which) override;
    void EndDragItem(int which) override;

protected:
    // What the solving drop of objDrag<which> (1 or 2) does, after the hint is hidden and
    // both relays are locked, before the step report: the two swap by default.
    virtual void Solve(int which);
};

}  // namespace game
