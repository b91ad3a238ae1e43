// Lv28_Flower: level 28's flower pot. The first right swipe that Swipes reports pushes it
// aside (Flower1 gives way to Flower2) and raises the ending flags; later right swipes are
// only counted. A tap wiggles the pot a little.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv28_Flower : public fw::Component {
    FW_CLASS(Lv28_Flower)
public:
    fw::Ref<fw::Node> Flower1, Flower2, ParentFlower;
    fw::Ref<fw::RectTransform> rect;   // kept: ParentFlower's UI rectangle (at a tap)
    int k = 0;                         // right swipes seen

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void FixedUpdate() override;
    // It waits for the right swipe.
    fw::FrameNeed WantsFrame() const override;

    void TapFlower();
};

}  // namespace game
