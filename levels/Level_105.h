// Level_105: the puzzle lives in a component of the template (a slash detector over the flies
// on the picnic). On its step report the script runs the win check; it does not run the base.
#pragma once
#include "core/Level.h"

namespace game {

class Level_105 : public Level {
    FW_CLASS(Level_105)
public:
    void OnUpdate() override;
};

}  // namespace game
