// PinchScaleLevel: this game's own copy of the pinch zoom, as a level script. While the
// pinch area is pressed, two fingers spread (or, where the level says so, pinch) the node
// `parentObject`; at twice (or half) its size the level is solved, and the other gesture
// does nothing. The press plays `audioClip` once; while the gesture works, the level's own
// sound (the template's "audio" clip, if any) plays whenever it is silent. The template gives the gesture (`grow`:
// true to spread, false to pinch) and may change the step and the limits; a level of this
// rule is one FW_LEVEL line unless it adds handlers of its own. A rule that does something
// else once the size is reached overrides OnShaped (PinchThenDragLevel).
#pragma once
#include "levels/touch/TouchLevel.h"

namespace game {

class PinchScaleLevel : public TouchLevel {
public:
    fw::Ref<fw::Node> parentObject;     // the node the gesture scales
    fw::ClipPtr audioClip;              // played once per press
    bool _bool = false;                 // the pinch area is pressed
    bool _boolItem = false;             // solved
    bool shaped = false;                // the size is reached: the gesture stops
    bool isAudio = false;
    float scale_factor, MAXSCALE, MIN_SCALE;  // scale step per moved frame, limits
    bool grow = false;                  // spread to twice the size; false: pinch to half

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    // The gesture works only while the pinch area is pressed and the size is not reached.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(_bool && !shaped); }

    virtual void Drag();
    void Exit();
    // The size is reached: by default the level is solved.
    virtual void OnShaped();

    PinchScaleLevel();
};

}  // namespace game
