// Lv22_Zoom: level 22's pinch with an apple. Spreading two fingers while one drags on the
// pinch node grows parentObject by 0.07 a moved frame (with the component's own sound); at
// twice its size it stops growing. The apple can be dragged about, and every drop puts it
// back: before the growth with the fail sound, after it by raising _boolItem, which
// ScaleApple watches to play the ending.
#pragma once
#include "core/Flags.h"
#include "early_levels/EarlyPinch.h"

namespace fw {
class AudioSource;
}

namespace game {

class Lv22_Zoom : public EarlyPinch, public flags::Lv22_Zoom {
    FW_CLASS(Lv22_Zoom)
public:
    static constexpr float kGoalScale = 2;

    fw::Ref<fw::Node> Apple;
    fw::Vec2 v;                             // kept: the apple's local position at start
    bool _bool1 = false;                    // grown to the goal
    fw::Ref<fw::AudioSource> audioSource;   // kept: own (may be none)

    Lv22_Zoom() { scale_factor = 0.07f; MIN_SCALE = 0.1f; }
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragApple();
    void EndDrag();

protected:
    bool& Done() const override { return _boolItem; }
    bool Grows() const override { return true; }
    float Goal() const override { return kGoalScale; }
    bool Pinching() const override { return _bool && !_bool1; }
    void OnStep() override;
    void OnGoal() override { _bool1 = true; }
};

}  // namespace game
