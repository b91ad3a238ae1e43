// Level_269: the whale is far too big for its fishbowl; pinch two fingers on it to shrink it,
// and at half its size it slips in. Spreading does nothing; tapping the whale only wobbles it.
#pragma once
#include "core/Level.h"

namespace game {

class Level_269 : public Level {
    FW_CLASS(Level_269)
public:
    fw::Ref<fw::Node> parentObject;     // the node the pinch scales
    fw::ClipPtr audioClip;              // played once per press
    fw::ClipPtr audioClip1;             // played by a tap before the level is solved
    bool _bool = false;                 // the pinch area is pressed
    bool _boolItem = false;             // solved
    bool isAudio = false;
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_269();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;

    void Drag();
    void Exit();
    void TapItem();
};

}  // namespace game
