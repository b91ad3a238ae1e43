// Level_292: the seed has to grow into a tree; spreading two fingers on the sprout (the ZoomOut component on the level's node, which wins by itself at twice the size) makes it grow, with a swoosh once per press.
#pragma once
#include "core/Level.h"

namespace game {

class Level_292 : public Level {
    FW_CLASS(Level_292)
public:
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override;
    void Update() override;
    void OnUpdate() override;
};

}  // namespace game
