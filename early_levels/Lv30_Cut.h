// Lv30_Cut: level 30's cutter. Each frame while the pointer is held, a node tagged "link"
// under it is cut (destroyed) if Lv30_Swipe reports a slide, and Lv30_Drag is told the rope
// was cut. A touch without sliding cuts nothing; sliding onto the rope from elsewhere does.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv30_Cut : public fw::Component {
    FW_CLASS(Lv30_Cut)
public:
    void Update() override;
};

}  // namespace game
