// Level_264: spread two fingers on the picture to blow it up; at twice its size the level
// is solved. Pinching it smaller does nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_264 : public Level {
    FW_CLASS(Level_264)
public:
    fw::Ref<fw::Node> parentObject;     // the node the spread scales
    fw::ClipPtr audioClip;              // played once per press
    bool _bool = false;                 // the pinch area is pressed
    bool _boolItem = false;             // solved
    bool isAudio = false;
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_264();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;

    void Drag();
    void Exit();
};

}  // namespace game
