// Level_136: the level's components finish it by themselves (here a pinch zoom that wins when
// the big present is pinched small enough to post). The script has nothing to add: its
// first-enable step and frame update are empty.
#include "core/Level.h"
#include "platform/scene/Registry.h"

namespace game {

// The template keeps the after picture hidden itself.

class Level_136 : public Level {
    FW_CLASS(Level_136)
public:
    void Start() override {}

    void Update() override {}
};

FW_REGISTER(Level_136);

}  // namespace game
