// Level_98: the level's components finish it by themselves (here a pinch zoom that wins when
// the tiny pizza is spread to twice its size). The script's first-enable step is empty.
#include "core/Level.h"
#include "platform/scene/Registry.h"

namespace game {

// The template keeps the after picture hidden itself.

class Level_98 : public Level {
    FW_CLASS(Level_98)
public:
    void Start() override {}
};

FW_REGISTER(Level_98);

}  // namespace game
