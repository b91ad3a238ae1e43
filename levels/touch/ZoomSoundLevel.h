// ZoomSoundLevel: levels won by the zoom component (ZoomIn or ZoomOut) on the level's node,
// which locks and runs the win check by itself at half (twice) the size. Once per press of the
// zoom (with `twoFingers`, once the second finger is down) the template's `audioClip` plays, or
// without one the level's own sound (its "audio" clip) unless it is playing already. A level of
// this rule is one FW_LEVEL line. While the zoom is pressed, `follower` (optional: a shadow,
// a reflection) takes the zoomed node's local scale.
#pragma once
#include "levels/touch/TouchLevel.h"

namespace game {

class ZoomSoundLevel : public TouchLevel {
public:
    fw::ClipPtr audioClip;      // played once per press of the zoom
    fw::Ref<fw::Node> follower; // scaled along while pressed (optional)
    bool twoFingers = false;    // the sound waits for two fingers on the screen
    bool isAudio = false;       // the sound has played during this press

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    // It follows the zoom's press, and clears isAudio once the press is over.
    fw::FrameNeed WantsFrame() const override;
};

}  // namespace game
