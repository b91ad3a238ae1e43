// Level_97: a baby cries in its cot. The milk bottle brought near its mouth (a generous reach)
// swaps in the bottle being drunk.
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_97 : public ItemDropLevel {
    FW_CLASS(Level_97)
public:
    // Reach of the mouth, world units.
    static constexpr float kRadius = 1.2f;

    Level_97() { radius = kRadius; }
};

FW_REGISTER(Level_97);

}  // namespace game
