// PinchThenDragLevel: the pinch rule as a first step. Spreading (or pinching) `parentObject`
// to twice (half) its size only makes it ready; then `Item` is dragged and let go anywhere to
// solve the level. The item always snaps back home; let go before the size is reached, it
// plays the fail sound. Reads the pinch rule's fields, `Item`, and `pressHidesHint` (a press
// on the pinch area hides the hint). Its levels are FW_LEVEL lines.
#pragma once
#include "levels/touch/PinchScaleLevel.h"

namespace game {

class PinchThenDragLevel : public PinchScaleLevel {
public:
    fw::Ref<fw::Node> Item;        // dragged once the size is reached
    fw::Vec2 home;                 // default position of Item
    bool pressHidesHint = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;         // replaces Level::Start: the template hides the after picture
    void Drag() override;
    void OnShaped() override {}    // ready: the drag decides

    void DragItem();
    void EndDragItem();
};

}  // namespace game
