// Level_14: cut the balloons free. A slide across the string (a node tagged "link", while
// Lv30_Swipe reports a slide) cuts it: the bunch floats up, the knot gives way to the cut end
// and the level is solved. This script is not a Level itself: it hides the hint of the Level
// that sits beside it on the level's node. Lv14_TapBall beside it also lets three pops solve
// the level.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Level_14 : public fw::Component {
    FW_CLASS(Level_14)
public:
    // Where the bunch floats to, local units, and how long it takes, seconds.
    static constexpr fw::Vec3 kFloatTo{0, 184, 0};
    static constexpr float kFloatSeconds = 1.2f;

    fw::Ref<fw::RectTransform> ParentBall;   // the bunch
    fw::Ref<fw::Node> Ball, Ball1;           // the knot, the cut end
    bool _boolItem = false;                  // the string was cut
    fw::Ref<fw::AudioSource> audioSource;    // kept: the level node's

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
