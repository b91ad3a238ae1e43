// Level_91: a fish is stuck in a frozen pond. The sun in the sky can be taken down: held over
// the pond (its zone raises the contact flag) it melts the ice and the fish swims free. The
// template makes the sun the rule's item and the frozen pond its target; the sun and the
// pond both go on the win.
#include "behaviours/Triggers.h"
#include "idioms/Idioms.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_91 : public ItemDropLevel {
    FW_CLASS(Level_91)
protected:
    // No distance here: the pond's zone tells whether the sun is over it.
    bool Landed() override { return idiom::Consume(TriggerObj::_boolObj); }
};

FW_REGISTER(Level_91);

}  // namespace game
