// Level_286: the ant is too small to read its note; spreading two fingers on it (the ZoomOut component on the level's node, which wins by itself at twice the size) magnifies it, with a swoosh once per press.
#pragma once
#include "core/Level.h"

namespace game {

class Level_286 : public Level {
    FW_CLASS(Level_286)
public:
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
