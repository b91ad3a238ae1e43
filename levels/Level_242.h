// Level_242: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the flies above the cake). The script only hears their step reports
// and runs the win check on each.
#pragma once
#include "core/Level.h"

namespace game {

class Level_242 : public Level {
    FW_CLASS(Level_242)
public:
    void OnUpdate() override;
};

}  // namespace game
