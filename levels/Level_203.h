// Level_203: the puppy is hungry. Either the bone in its bowl or the steak held out to it
// feeds it and wins at once. Cutting the chain (the level's swipe reports it) only frees
// the puppy, whose taps then wake up; it wins nothing.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_203 : public Level {
    FW_CLASS(Level_203)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Ref<fw::Node> chain, chainBroke;   // the chain before and after the cut
    fw::Ref<fw::Node> dog;                 // its relay wakes once the chain is cut
    float offset = 0.86f;                  // reach of each target, world units (template)
    fw::Vec2 posDefault1, posDefault2;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
