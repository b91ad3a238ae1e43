// Level_58: the level's components finish it by themselves (here a pinch zoom that wins when
// the tiny letter is spread to twice its size). A step report only runs the base.
#pragma once
#include "core/Level.h"

namespace game {

class Level_58 : public Level {
    FW_CLASS(Level_58)
public:
    void OnUpdate() override;
};

}  // namespace game
