// Level_255: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the grumpy cat: a stroke across it). The script only hears their step
// reports and runs the level's win on each.
#include "levels/component/ReportWinLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_255 : public ReportWinLevel {
    FW_CLASS(Level_255)
public:
    Level_255() { winOnReport = true; }
};

FW_REGISTER(Level_255);

}  // namespace game
