// Lv30_Cut: level 30's cutter. Each frame while the pointer is held, a node tagged "link"
// under it is cut (destroyed) if Lv30_Swipe reports a slide, and Lv30_Drag is told the rope
// was cut. A touch without sliding cuts nothing; sliding onto the rope from elsewhere does.
// With the template's slashSpeed the cut is a quick slash across the rope (idiom::Slash).
#pragma once
#include "idioms/Polls.h"
#include "platform/scene/Component.h"

namespace game {

class Lv30_Cut : public fw::Component {
    FW_CLASS(Lv30_Cut)
public:
    idiom::Slash slash;   // the template's slashSpeed: 0 cuts on any slide over the rope

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    // It wants frames only while its slash has a stroke to follow.
    fw::FrameNeed WantsFrame() const override;
};

}  // namespace game
