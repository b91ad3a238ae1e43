// Level_84: tap the object three times, harder each time; the third tap solves the level
// and, a second later, what the shaking brought down appears.
#pragma once
#include "core/Level.h"

namespace game {

class Level_84 : public Level {
    FW_CLASS(Level_84)
public:
    fw::Ref<fw::Node> Item, Item1;   // tapped object, what appears after the third tap
    fw::Ref<fw::Node> rect1;         // the shaken rectangle (cached at the tap)
    int k = 0;

    // Seconds after the third tap until Item1 shows.
    static constexpr float kLadderDelay = 1;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();

private:
    fw::Routine DelayLadder();
};

}  // namespace game
