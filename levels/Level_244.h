// Level_244: the hedge has grown so wild it hides the garden gnome. Pinching the hedge small
// (the ZoomIn component on the level's node, which wins by itself at half size) trims it;
// its shadow on the lawn (`bush`) shrinks along with it while the fingers work, and the
// shears snip once per press.
#pragma once
#include "core/Level.h"

namespace game {

class Level_244 : public Level {
    FW_CLASS(Level_244)
public:
    fw::Ref<fw::Node> bush;   // follows the scale of the zoomed node while pinched
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
