// Level_283: a hungry bee buzzes about the garden. Brought near the big flower (a generous
// reach) it settles on it to drink.
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_283 : public ItemDropLevel {
    FW_CLASS(Level_283)
public:
    // Reach of the flower, world units.
    static constexpr float kRadius = 1.2f;

    Level_283() { radius = kRadius; }
};

FW_REGISTER(Level_283);

}  // namespace game
