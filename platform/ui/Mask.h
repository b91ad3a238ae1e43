// Mask: clips the drawing of its node's subtree to the node's rectangle (its axis-aligned
// bounds on screen), and keeps the pointer from hitting what lies outside it. Scroll views
// put one on their viewport. showGraphic false hides the node's own graphic (it still
// catches the pointer). Template shorthand: "mask": {} (or "mask": false to hide the graphic).
#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class Mask : public Component {
    FW_CLASS(Mask)
public:
    uint32_t Families() const override { return Component::Families() | kFamilyMask; }
    bool showGraphic = true;

    void Reflect(Reflector& r) override { r.field("showGraphic", showGraphic); }
};

}  // namespace fw
