// Level_78: turn the dial. A finger that lands on the dial turns it while it stays to one
// side of where it went down (1.5 degrees per moved frame); letting go with the dial
// between 20 and 120 degrees clockwise opens the door, anywhere else sends it back to 0.
#pragma once
#include <vector>

#include "core/Level.h"

namespace fw {
class Collider2D;
}

namespace game {

class Level_78 : public Level {
    FW_CLASS(Level_78)
public:
    fw::Ref<fw::Node> clockWise;                      // the dial
    std::vector<fw::Ref<fw::Collider2D>> colliders;   // where a turn may start
    fw::Ref<fw::Node> door;                           // shown when the dial opens it
    bool isMove = false, isWin = false;
    float startingPosition = 0;                       // screen x where the turn began
    float rotatespeed = 1.5f;                         // degrees per moved frame

    // The opening window of (world angle - 360), degrees.
    static constexpr float kWindowMin = -120, kWindowMax = -20;
    // True when a dial at world angle z (any turn count) lies in the window.
    static bool InWindow(float worldZ);

    Level_78();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override {}
    // The dial turns only under a finger.
    fw::FrameNeed WantsFrame() const override;

private:
    bool TouchesDial(fw::Vec2 screenPx) const;
};

}  // namespace game
