// Level_269: the whale is far too big for its fishbowl; pinch two fingers on it to shrink it,
// and at half its size it slips in. Spreading does nothing; tapping the whale only wobbles it.
// The pinch is the family's rule (its template says "grow": false); the level adds the tap.
#include "idioms/Idioms.h"
#include "levels/touch/PinchScaleLevel.h"

namespace game {

class Level_269 : public PinchScaleLevel {
    FW_CLASS(Level_269)
public:
    static constexpr float kTapShake = 1;  // degrees each way
    fw::ClipPtr audioClip1;                // played by a tap before the level is solved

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
