// Level_269: the whale is far too big for its fishbowl; pinch two fingers on it to shrink it,
// and at half its size it slips in. Spreading does nothing; tapping the whale only wobbles it.
#pragma once
#include "levels/PinchScaleLevel.h"
#include "platform/core/Math.h"

namespace game {

class Level_269 : public PinchScaleLevel {
    FW_CLASS(Level_269)
public:
    fw::ClipPtr audioClip1;             // played by a tap before the level is solved
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_269() : PinchScaleLevel(false) { prevPos = {0, 0, 0}; }
    void Reflect(fw::Reflector& r) override;

    void TapItem();
};

}  // namespace game
