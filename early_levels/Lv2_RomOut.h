// Lv2_RomOut: level 2's pinch. Spreading two fingers while one drags on the pinch node grows
// parentObject by 0.1 a moved frame; at 2.5 times its size the dumbbell counts as liftable,
// and the next end of a dumbbell drag raises _boolItem (watched by MoveSwipe). Dragging the
// dumbbell before that only snaps it back with the fail sound (it does so every time).
#pragma once
#include "behaviours/Zoom.h"
#include "core/Flags.h"

namespace game {

class Lv2_RomOut : public PinchZoomBase, public flags::Lv2_RomOut {
    FW_CLASS(Lv2_RomOut)
public:
    // Scale at which the pinch is done.
    static constexpr float kGoalScale = 2.5f;

    fw::Ref<fw::Node> Dumbbell, Hint;
    fw::Vec2 v;                // the dumbbell's local position at start
    bool _bool1 = false;       // the pinch reached its goal

    Lv2_RomOut() { scale_factor = 0.1f; MIN_SCALE = 0.1f; }
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void DragDumbble();
    void EndDrag();

protected:
    void OnPinch(float d) override;
};

}  // namespace game
