// Lv32_Cut: level 32's cutter. Each frame while the pointer is held, a node tagged "link"
// under it is cut if Lv30_Swipe reports a slide: Love and Effect hide, Cord1 gives way to
// Cord2, the ending flags rise and the link is destroyed. A touch without sliding cuts nothing.
// With the template's slashSpeed the cut is a quick slash across the rope (idiom::Slash).
#pragma once
#include "idioms/Polls.h"
#include "platform/scene/Component.h"

namespace game {

class Lv32_Cut : public fw::Component {
    FW_CLASS(Lv32_Cut)
public:
    fw::Ref<fw::Node> Love, Effect, Cord1, Cord2;
    idiom::Slash slash;   // slashSpeed: 0 cuts on any slide over the rope

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    // It wants frames only while its slash has a stroke to follow.
    fw::FrameNeed WantsFrame() const override;
};

}  // namespace game
