// Level_212: a locked treasure chest. The old key dropped on the padlock opens it; the hammer
// and the hook are decoys.
#include "levels/item_drop/DecoyItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_212 : public DecoyItemDropLevel {
    FW_CLASS(Level_212)
public:
    // Reach of the padlock, world units.
    static constexpr float kRadius = 0.68f;

    Level_212() { radius = kRadius; }
};

FW_REGISTER(Level_212);

}  // namespace game
