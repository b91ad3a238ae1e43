// Level_275: the balloon has been blown up far too big; pinching it small (the ZoomIn component on the level's node, which wins by itself at half size) lets the air out, with a hiss once per press.
#pragma once
#include "core/Level.h"

namespace game {

class Level_275 : public Level {
    FW_CLASS(Level_275)
public:
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
