// Level_199: three balls; the first tap on any of them takes Ball away, shows the matching
// Ball1, Ball2 or Ball3 and solves the level. Later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_199 : public Level {
    FW_CLASS(Level_199)
public:
    fw::Ref<fw::Node> Ball;                  // hidden by the first tap
    fw::Ref<fw::Node> Ball1, Ball2, Ball3;   // shown for the ball tapped
    bool done = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapBall1();
    void TapBall2();
    void TapBall3();

private:
    void Chosen(fw::Node* shown);
};

}  // namespace game
