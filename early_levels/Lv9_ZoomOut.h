// Lv9_ZoomOut: level 9's pinch, on a node that the player also drags. Dragged until it
// touches its target (TriggerExit raises _boolTrigger, and that contact ends the level), it
// stops following the finger; a two-finger spread then grows it by 0.1 a moved frame while it
// lies within half a world unit of Sun (up to 2 times its size). A pinch before the contact
// only puts it back at its start, and letting go before the contact undoes the attempt: scale
// and place reset, the fail sound.
#pragma once
#include "behaviours/Zoom.h"

namespace game {

class Lv9_ZoomOut : public PinchZoomBase {
    FW_CLASS(Lv9_ZoomOut)
public:
    // Scale at which the growth is done, and how near Sun it must lie to grow, world units.
    static constexpr float kGoalScale = 2;
    static constexpr float kSunRadius = 0.5f;

    fw::Ref<fw::Node> TriggerItem, Sun;
    fw::Vec2 v;       // kept: the pinch node's local scale at start
    fw::Vec2 v1;      // kept: its local position at start
    float dist = 0;   // its distance from Sun at the last drag event, world units

    Lv9_ZoomOut() { scale_factor = 0.1f; MIN_SCALE = 0.1f; }
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void DragItem();
    void Exit();

protected:
    void OnPinch(float d) override;

private:
    bool _boolItem = false;    // grown to the goal
    bool _boolItem1 = false;   // stopped on the target
    bool _boolItem2 = false;   // a pinch (or the target) stopped the one-finger drag
    bool _boolItem3 = false;   // it has grown this attempt
};

}  // namespace game
