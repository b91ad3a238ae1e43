// Level_182: a parcel to deliver. The parcel set down on the doormat is delivered; the
// doorbell only rings, nobody is home.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_182 : public Level {
    FW_CLASS(Level_182)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the parcel, the doormat, the delivered parcel
    fw::ClipPtr Bell;
    fw::Vec2 v;
    bool boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;        // the level's own source

    // Reach of the doormat, world units.
    static constexpr float kRadius = 0.65f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void TapBell();
};

}  // namespace game
