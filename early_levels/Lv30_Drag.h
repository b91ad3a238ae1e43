// Lv30_Drag: level 30's watcher of the cut rope. On the physics step after Lv30_Cut raised
// _boolItem: the whole rope (Cord1) gives way to the cut one (Cord2), Effect hides, and the
// character's walking reaction, the hint-off and the tick flags rise; a second later Water
// shows (with the own sound). It then waits for another cut.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
}

namespace game {

class Lv30_Drag : public fw::Component, public flags::Lv30_Drag {
    FW_CLASS(Lv30_Drag)
public:
    static constexpr float kWaterSeconds = 1;

    fw::Ref<fw::Node> Cord1, Cord2, Water, Effect;
    fw::Ref<fw::AudioSource> audioSource;   // kept: own (may be none)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It acts once its flag is raised.
    fw::FrameNeed WantsFrame() const override;

private:
    fw::Routine DelayWater();
};

}  // namespace game
