// Level_252: a level whose puzzle lives in the generic components of its template (here a
// drag-to-target component for the car's missing wheel). The script only hears their step
// reports and runs the level's win on each.
#pragma once
#include "core/Level.h"

namespace game {

class Level_252 : public Level {
    FW_CLASS(Level_252)
public:
    void OnUpdate() override;
};

}  // namespace game
