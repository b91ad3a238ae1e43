// Level_240: a mosquito is biting the giraffe's head, far above the top of the picture. Two
// fingers pinching the giraffe (this level's own copy of the pinch zoom) shrink it down to
// half its size, bringing the head into view; a spread makes it taller again (up to twice
// its size) when the template allows it. The pinch itself wins nothing: slashing across the
// mosquito (the Swipe component on the level's node) reports the step that wins.
#pragma once
#include "core/Level.h"

namespace game {

class Level_240 : public Level {
    FW_CLASS(Level_240)
public:
    fw::Ref<fw::Node> parentObject;     // the node the pinch scales
    fw::Ref<fw::Node> objZoom;          // follows parentObject's scale while pressed
    fw::ClipPtr audioClip;              // played once per press
    bool isZoomOut = false;             // a spread may grow parentObject (up to 2)
    bool _bool = false;                 // the pinch area is pressed
    bool isAudio = false;
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_240();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;

    void Drag();
    void Exit();
};

}  // namespace game
