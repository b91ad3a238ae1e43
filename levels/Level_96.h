// Level_96: the level's components finish it by themselves (here a pinch zoom that wins when
// the huge sandwich is pinched to half its size). The script has nothing to add: its
// first-enable step and frame update are empty.
#pragma once
#include "core/Level.h"

namespace game {

class Level_96 : public Level {
    FW_CLASS(Level_96)
public:
    void Start() override;
    void Update() override;
};

}  // namespace game
