// Level_184: a coin and a piggy bank. The coin dropped on the slot goes in.
#include "levels/item_drop/ItemDropUnderLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_184 : public ItemDropUnderLevel {
    FW_CLASS(Level_184)
public:
    // Reach of the slot, world units.
    static constexpr float kRadius = 0.9f;

    Level_184() { radius = kRadius; }
};

FW_REGISTER(Level_184);

}  // namespace game
