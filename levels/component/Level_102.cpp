// Level_102: the level's components finish it by themselves (here a pinch zoom that wins when
// the elephant is pinched to half its size). A step report does nothing.
#include "core/Level.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_102 : public Level {
    FW_CLASS(Level_102)
public:
    void OnUpdate() override {}
};

FW_REGISTER(Level_102);

}  // namespace game
