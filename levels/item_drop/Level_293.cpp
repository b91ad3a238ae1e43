// Level_293: the old king has lost his crown. Dropped on his head, the crown is back.
#include "levels/item_drop/ItemDropUnderLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_293 : public ItemDropUnderLevel {
    FW_CLASS(Level_293)
public:
    // Reach of the head, world units.
    static constexpr float kRadius = 1.f;

    Level_293() { radius = kRadius; }
};

FW_REGISTER(Level_293);

}  // namespace game
