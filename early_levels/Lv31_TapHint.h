// Lv31_TapHint: level 31, where the hint itself is the answer. When first enabled its node
// moves under the scene node named "Lv31_Hint" (keeping its place on screen). The first tap
// on it swaps the scene to its solved pictures (Nc1, Obj1, Bd1 give way to Nc2, Obj2, Bd2;
// Cafe and Effect hide), raises the character win and tick flags, and 2 s later removes this
// node. The decoy (Cafe) can be carried about (under that node) but always goes back with the
// fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv31_TapHint : public fw::Component {
    FW_CLASS(Lv31_TapHint)
public:
    // The scene node the hint moves under, and how long the tapped hint stays, seconds.
    static constexpr const char* kHintNode = "Lv31_Hint";
    static constexpr float kGoneSeconds = 2;

    fw::Ref<fw::Node> Nc1, Nc2, Obj1, Obj2, Bd1, Bd2, Cafe, Effect;
    fw::Ref<fw::RectTransform> rect;   // kept: Cafe's UI rectangle
    fw::Vec2 v;                        // kept: Cafe's local position at start
    int k = 0;                         // taps

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void TapHint();
    void DragItem();
    void EndDrag();

private:
    fw::Routine DelayGone();
    fw::Ref<fw::Node> ParentHint;      // the scene node named kHintNode
};

}  // namespace game
