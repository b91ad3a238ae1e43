// Level_186: the level's components finish it by themselves (here a pinch zoom that wins when
// the tiny balloon is spread to twice its size). The script has nothing to add: its
// first-enable step and frame update are empty.
#pragma once
#include "core/Level.h"

namespace game {

class Level_186 : public Level {
    FW_CLASS(Level_186)
public:
    void Start() override;
    void Update() override;
};

}  // namespace game
