// Level_98: the level's components finish it by themselves (here a pinch zoom that wins when
// the tiny pizza is spread to twice its size). The script's first-enable step is empty.
#pragma once
#include "core/Level.h"

namespace game {

class Level_98 : public Level {
    FW_CLASS(Level_98)
public:
    void Start() override;
};

}  // namespace game
