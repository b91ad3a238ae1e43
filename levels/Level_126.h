// Level_126: a level whose puzzle lives in the generic components of its template (here a
// drag-away component for the cloud in front of the sun). The script only hears their
// step reports and runs the win check on each.
#pragma once
#include "core/Level.h"

namespace game {

class Level_126 : public Level {
    FW_CLASS(Level_126)
public:
    void OnUpdate() override;
};

}  // namespace game
