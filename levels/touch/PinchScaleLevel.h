// PinchScaleLevel: this game's own copy of the pinch zoom, as a level script. While the
// pinch area is pressed, two fingers spread (or, where the level says so, pinch) the node
// `parentObject`; at twice (or half) its size the level is solved, and the other gesture
// does nothing. The press plays `audioClip` once. Levels of this rule are subclasses that
// give the class name and the gesture; each keeps its own class-wide `prevPos`.
#pragma once
#include "core/Level.h"

namespace game {

class PinchScaleLevel : public Level {
public:
    fw::Ref<fw::Node> parentObject;     // the node the gesture scales
    fw::ClipPtr audioClip;              // played once per press
    bool _bool = false;                 // the pinch area is pressed
    bool _boolItem = false;             // solved
    bool isAudio = false;
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;

    void Drag();
    void Exit();

protected:
    // grow: a spread to twice the size solves the level; otherwise a pinch to half of it.
    explicit PinchScaleLevel(bool grow);

private:
    bool grow_;
};

}  // namespace game
