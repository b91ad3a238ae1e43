// Lv1_Swipe: level 1's slide detector. Its public flag `swipe` is true in every frame of a
// press or touch in which the finger is away from where it went down (off the exact
// diagonal through that point), and false otherwise; the rope cutter reads it. Lv30_Swipe
// is the same detector with flags of its own.
#pragma once
#include "behaviours/Swipes.h"
#include "core/Flags.h"

namespace game {

class Lv1_Swipe : public SwipeTracker, public flags::Lv1_Swipe {
    FW_CLASS(Lv1_Swipe)
public:
    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;

    // True when a slide is under way for this delta (|dx| differs from |dy|).
    static bool Sliding(fw::Vec2 delta);

protected:
    // One frame of the detector, raising flag while the finger slides.
    void Detect(bool& flag);
};

}  // namespace game
