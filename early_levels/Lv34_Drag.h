// Lv34_Drag: level 34's hungry fish. It follows the finger (when it starts inside the water
// band, kBandLow..kBandHigh local y) and stays wherever it is let go. Each fish (tag "fish")
// it touches makes it 0.2 bigger; touching the ones named Fish1-Fish4 raises their flags
// (read by Lv34_Hints) and plays its own sound. Touching its target (tag "other") after
// exactly four fish swaps the scene to its ending and raises the ending flags once: then it
// locks (no more following, growing or contacts), as the grown fish keeps touching the hook.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Lv34_Drag : public fw::Component, public flags::Lv34_Drag {
    FW_CLASS(Lv34_Drag)
public:
    // The band of start heights in which the fish follows the finger, local units.
    static constexpr float kBandLow = -241, kBandHigh = 211;
    // Growth per fish, and the number of fish that make it big enough.
    static constexpr float kGrow = 0.2f;
    static constexpr int kFishNeeded = 4;

    fw::Ref<fw::Node> Item, Obj1, Obj2, Obj3, FishSmall, FishBig, Effect;
    fw::Ref<fw::RectTransform> rect;        // kept: Item's UI rectangle
    fw::Vec3 v;                             // kept: Item's local position at start
    int k = 0;                              // fish touched
    bool _boolItem = false;                 // caught: locked
    fw::Ref<fw::AudioSource> audioSource;   // kept: own (may be none)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;

    void DragItem();
};

}  // namespace game
