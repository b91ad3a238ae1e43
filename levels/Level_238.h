// Level_238: stranded on an island. A tap on the wood lights a signal fire whose smoke calls
// a ship to the horizon; the tap does not solve the level. A component of the template (the
// ship's drop at the shore) reports the solving step and the script runs the win check.
#pragma once
#include "core/Level.h"
#include "platform/scene/Object.h"

namespace fw {
class Image;
}  // namespace fw

namespace game {

class Level_238 : public Level {
    FW_CLASS(Level_238)
public:
    // The fire's fade in, the smoke's fade in, and the wait before hint2, seconds.
    static constexpr float kFireSeconds = 0.5f;
    static constexpr float kSmokeSeconds = 1.f;
    static constexpr float kHint2Delay = 0.25f;

    fw::Ref<fw::Node> hint1, hint2;  // the cue before the tap, the ship it calls
    fw::ClipPtr audioClip;           // the fire catching
    fw::Ref<fw::Image> fire;         // faded in by the tap
    fw::Ref<fw::Image> smoke;        // shown and faded in after the fire

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void Tap();
};

}  // namespace game
