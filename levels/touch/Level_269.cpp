// Level_269: the whale is far too big for its fishbowl; pinch two fingers on it to shrink it,
// and at half its size it slips in. Spreading does nothing; tapping the whale only wobbles it.
#include "idioms/Idioms.h"
#include "levels/touch/PinchScaleLevel.h"
#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace game {

namespace {
constexpr float kTapShake = 1;  // degrees each way
}

class Level_269 : public PinchScaleLevel {
    FW_CLASS(Level_269)
public:
    fw::ClipPtr audioClip1;             // played by a tap before the level is solved
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_269() : PinchScaleLevel(false) { prevPos = {0, 0, 0}; }
    void Reflect(fw::Reflector& r) override {
        PinchScaleLevel::Reflect(r);
        r.field("audioClip1", audioClip1);
        r.handler("TapItem", &Level_269::TapItem);
    }

    void TapItem() {
        if (_boolItem) return;
        idiom::PlayClip(audioClip1);
        idiom::Shake(parentObject, kTapShake);
    }
};

FW_REGISTER(Level_269);

}  // namespace game
