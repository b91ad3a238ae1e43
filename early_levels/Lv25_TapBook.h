// Lv25_TapBook: level 25's leaning book. The first two taps wobble it (each harder, back to
// its lean of 22 degrees), the third knocks it over: Obj gives way to Obj1 and the ending
// flags rise (with the own sound). Every tap plays the tap sound. The decoy (Pent) can be
// carried about but always goes back with the fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Lv25_TapBook : public fw::Component {
    FW_CLASS(Lv25_TapBook)
public:
    // The lean the book wobbles back to, degrees; seconds of each wobble step; wobbles a tap.
    static constexpr float kLean = 22;
    static constexpr float kStep = 0.15f;
    static constexpr int kLoops = 5;

    fw::Ref<fw::Node> Obj, Obj1;           // the book leaning, the book knocked over
    fw::Ref<fw::Node> Pent;                // the decoy
    fw::Ref<fw::RectTransform> rect;       // kept: Obj's UI rectangle
    fw::Vec2 v;                            // kept: the decoy's local position at start
    int k = 0;                             // taps
    fw::Ref<fw::AudioSource> audioSource;  // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void TapBook();
    void DragItem();
    void EndDrag();
};

}  // namespace game
