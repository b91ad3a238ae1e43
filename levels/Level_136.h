// Level_136: the level's components finish it by themselves (here a pinch zoom that wins when
// the big present is pinched small enough to post). The script has nothing to add: its
// first-enable step and frame update are empty.
#pragma once
#include "core/Level.h"

namespace game {

class Level_136 : public Level {
    FW_CLASS(Level_136)
public:
    void Start() override;
    void Update() override;
};

}  // namespace game
