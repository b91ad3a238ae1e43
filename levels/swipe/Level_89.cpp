// Level_89: a spider dangles on its thread right in front of a frightened face. A slide
// across the thread (a node tagged "link") cuts it and the spider scuttles off. Touching
// the thread without sliding does nothing.
#include "levels/swipe/RopeCutLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_89 : public RopeCutLevel {
    FW_CLASS(Level_89)
public:
    Level_89() : RopeCutLevel("Spider", "Spider1") {}
};

FW_REGISTER(Level_89);

}  // namespace game
