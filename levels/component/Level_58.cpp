// Level_58: the level's components finish it by themselves (here a pinch zoom that wins when
// the tiny letter is spread to twice its size). A step report only runs the base.
#include "core/Level.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_58 : public Level {
    FW_CLASS(Level_58)
public:
    void OnUpdate() override { Level::OnUpdate(); }
};

FW_REGISTER(Level_58);

}  // namespace game
