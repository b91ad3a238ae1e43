// Level_91: a fish is stuck in a frozen pond. The sun in the sky can be taken down: held over
// the pond (its zone raises the contact flag) it melts the ice and the fish swims free.
#pragma once
#include "core/Level.h"

namespace game {

class Level_91 : public Level {
    FW_CLASS(Level_91)
public:
    fw::Ref<fw::Node> Sun;                       // the dragged sun (tagged "other")
    fw::Ref<fw::Node> Item, Item1;               // the frozen pond, the melted pond
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
