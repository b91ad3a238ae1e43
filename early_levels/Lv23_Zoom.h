// Lv23_Zoom: level 23's pinch, with a puppy for fun. Squeezing two fingers while one drags on
// the pinch node shrinks parentObject by 0.07 a moved frame down to half its size, where
// _boolItem rises and ScaleSmall plays the ending. The puppy (Dog1) can be carried about;
// dropped while it touches its toy (TriggerObj's contact flag) it plays with it for two
// seconds (Dog2 instead of Dog1 and Cord); dropped anywhere else it runs back with the fail
// sound. The puppy solves nothing.
#pragma once
#include "core/Flags.h"
#include "early_levels/EarlyPinch.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Lv23_Zoom : public EarlyPinch, public flags::Lv23_Zoom {
    FW_CLASS(Lv23_Zoom)
public:
    static constexpr float kGoalScale = 0.5f;
    // Seconds the puppy plays before it comes back.
    static constexpr float kPlaySeconds = 2;

    fw::Ref<fw::Node> Dog1, Dog2, ParentDog, ParentDog1, Cord;
    fw::Ref<fw::RectTransform> rect1;       // kept: Dog1's UI rectangle
    fw::Vec2 v;                             // kept: Dog1's local position at start
    fw::Ref<fw::AudioSource> audioSource;   // kept: own (may be none)
    int k = 0;                              // not used

    Lv23_Zoom() { scale_factor = 0.07f; MIN_SCALE = 0.5f; }
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();

protected:
    bool& Done() const override { return _boolItem; }
    bool Grows() const override { return false; }
    float Goal() const override { return kGoalScale; }

private:
    fw::Routine DelayDog();
};

}  // namespace game
