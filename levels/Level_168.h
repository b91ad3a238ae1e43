// Level_168: bedtime, and the brush is still dry. A swipe up along the tube (its own swipe
// tracker, judged by `test`) lets every further drag on the tube squeeze it: the tube gets
// shorter a little per drag event, and at 0.65 of its height the paste is on the brush.
// Swiping up without squeezing does not win.
#pragma once
#include "core/Flags.h"
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_168 : public Level, public flags::Level_168 {
    FW_CLASS(Level_168)
public:
    fw::Ref<fw::Node> Cord;            // the tube, squeezed shorter
    fw::Ref<fw::Node> Cord1, Cord2;    // the dry brush, the brush with paste
    fw::Ref<fw::Node> Sum, Sum1;       // the grubby grin, the sparkling smile
    fw::Vec2 startTouch, swipeDelta;   // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool isSound = false;              // the swipe sound has played in this level
    fw::Ref<fw::AudioSource> audioSource;
    bool boolItem = false;
    fw::Vec3 scale;                    // Cord's stored local scale
    // Class-wide swipe flags of this copy of the tracker, cleared when first enabled.

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void test();
    void DargCord();
};

}  // namespace game
