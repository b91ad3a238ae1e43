// Lv28_Drag: level 28's bait. Item follows the finger; dropped while it touches its target
// (TriggerObj's contact flag) it settles at kPlace, the ending flags rise and 0.6 s later
// Mouse shows. Dropped anywhere else it goes back, silently. Once placed it no longer follows
// the finger, but every later end of a drag while the contact flag is still up places it
// again.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv28_Drag : public fw::Component {
    FW_CLASS(Lv28_Drag)
public:
    // Where the bait settles, local units; seconds before Mouse shows.
    static constexpr fw::Vec3 kPlace{235, -58, 0};
    static constexpr float kMouseSeconds = 0.6f;

    fw::Ref<fw::Node> Item, Mouse;
    fw::Ref<fw::RectTransform> rect;   // kept: Item's UI rectangle
    fw::Vec2 v;                        // kept: Item's local position at start

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem1();
    void EndDragItem1();

private:
    fw::Routine DelayMouse();
    bool _boolItem = false;            // placed: no more following
};

}  // namespace game
