// Level_131: tap the object three times; each tap rocks it once, a degree harder each
// time, and the third takes it away and solves the level. A tool lying nearby can be
// dragged about (it shows another picture meanwhile) but always snaps back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_131 : public Level {
    FW_CLASS(Level_131)
public:
    fw::Ref<fw::Node> btn;                 // the tapped button
    fw::Ref<fw::Node> rect;                // what the taps rock
    fw::Ref<fw::Node> objDrag;             // decoy
    fw::Sprite imageDrag, imageNotDrag;    // the decoy's pictures while dragged and at rest
    fw::ClipPtr audioClip, audioClip1;     // both played on every tap
    fw::Vec2 v;                            // the decoy's default position
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Tap();
    void DragItem();
    void EndDrag();
};

}  // namespace game
