// Level_140: a fish hangs in the treetops and the cat below smells it. The cat dropped up by
// the fish climbs there and eats it; tapping the trees only shakes them.
#pragma once
#include "core/Level.h"

namespace game {

class Level_140 : public Level {
    FW_CLASS(Level_140)
public:
    fw::Ref<fw::Node> Cat, Pos, Fish, Cat1;      // dragged cat, the fish's branch, fish, fed cat
    fw::Ref<fw::Node> Sum;                       // the trees, shaken by a tap
    fw::Vec2 v;
    int k = 0;                                   // taps on the trees
    bool boolItem = false;

    // Reach of the branch, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void TapTrees();
};

}  // namespace game
