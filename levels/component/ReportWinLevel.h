// ReportWinLevel: the script of a level whose puzzle lives in the generic components of its
// template (a slash detector, a drop target, a tap counter...). It only hears their step
// reports and, on each, runs the win check (or, where the level says so in its constructor,
// the level's win itself). The levels of this kind differ in their templates alone and are
// thin subclasses that give the class name.
#pragma once
#include "core/Level.h"

namespace game {

class ReportWinLevel : public Level {
public:
    void OnUpdate() override;

protected:
    // A report wins the level at once (DOWin) instead of running the win check.
    bool winOnReport = false;
};

}  // namespace game
