// Level_102: the level's components finish it by themselves (here a pinch zoom that wins when
// the elephant is pinched to half its size). A step report does nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_102 : public Level {
    FW_CLASS(Level_102)
public:
    void OnUpdate() override;
};

}  // namespace game
