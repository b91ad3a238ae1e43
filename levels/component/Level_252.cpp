// Level_252: a level whose puzzle lives in the generic components of its template (here a
// drag-to-target component for the car's missing wheel). The script only hears their step
// reports and runs the level's win on each.
#include "levels/component/ReportWinLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_252 : public ReportWinLevel {
    FW_CLASS(Level_252)
public:
    Level_252() { winOnReport = true; }
};

FW_REGISTER(Level_252);

}  // namespace game
