// Level_106: a messy room. The laundry basket set down on either end of the pile of
// clothes swallows them (the pile shrinks away, then the level is won); set down anywhere
// else it goes back. The potted plant only wobbles when tapped.
#pragma once
#include "core/Level.h"

namespace game {

class Level_106 : public Level {
    FW_CLASS(Level_106)
public:
    fw::Ref<fw::Node> objDrag, target1, target2;
    fw::Ref<fw::Node> clother;             // the pile of clothes
    fw::Ref<fw::Node> tree, rectTree;      // the plant's button and the picture it shakes
    float offset = 0.86f;                  // reach of either end, world units (template)
    fw::Vec2 posDefault;

    // The pile shrinks away over this, seconds.
    static constexpr float kShrinkSeconds = 0.5f;
    // The plant's shake, degrees.
    static constexpr float kTreeShake = 3.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItemWithTarget();
    void TapTree();
};

}  // namespace game
