// Level_299: a level whose components finish it by themselves (here the balloon stall's
// three balloons and the kid who cheers when the last one pops). The script holds no rule:
// its first-enable step is empty, so the template keeps its after group as it is.
#include "core/Level.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_299 : public Level {
    FW_CLASS(Level_299)
public:
    void Start() override {}
};

FW_REGISTER(Level_299);

}  // namespace game
