// Level_129: a pump. Each press pushes the button down; the balloon on show is replaced by
// the next, bigger one of fakeBalloons and the button comes back up. The third press bursts
// it: balloonBoom shows and the level is solved.
#pragma once
#include <vector>

#include "core/Level.h"

namespace game {

class Level_129 : public Level {
    FW_CLASS(Level_129)
public:
    fw::Ref<fw::Node> btn;                       // the pump's button (its node moves)
    std::vector<fw::Ref<fw::Node>> fakeBalloons; // the balloon at each size, smallest first
    fw::Ref<fw::Node> balloonBoom;               // the burst
    fw::ClipPtr audioClip, audioClipBoom;        // a pump stroke, the burst
    int k = 0;

    // The press, parent units, and each way of it, seconds.
    static constexpr float kPress = 25;
    static constexpr float kPressSeconds = 0.25f;
    // Presses that burst the balloon.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();

private:
    void Pressed();
};

}  // namespace game
