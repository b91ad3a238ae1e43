// Level_134: tug of war, and our side is losing. A swipe to the left along the rope (its own
// swipe tracker, judged by `test`) lets every further drag on the rope haul it in: the rope
// stretches our way a little per drag event, and at twice its length the other team falls
// over. Swiping left without hauling does not win.
#pragma once
#include "core/Flags.h"
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_134 : public Level, public flags::Level_134 {
    FW_CLASS(Level_134)
public:
    fw::Ref<fw::Node> Cord;            // the rope, stretched by hauling
    fw::Ref<fw::Node> Cord1, Cord2;    // the other team standing, fallen over
    fw::Vec2 startTouch, swipeDelta;   // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool isSound = false;              // the swipe sound has played in this level
    fw::Ref<fw::AudioSource> audioSource;
    bool boolItem = false;
    fw::Vec3 scale, angles;            // Cord's stored local scale and angles
    // Class-wide swipe flags of this copy of the tracker, cleared when first enabled.

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void test();
    void DargCord();
};

}  // namespace game
