// Level_66: the labels on the two jars are mixed up. Dropping either label so that it
// touches the other (the contact flag of the trigger on the first label) makes them trade
// places and solves the level; any other drop sends both home. Grabbing a label hides the hint.
#include "levels/swap/PaintingSwapLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_66 : public PaintingSwapLevel {
    FW_CLASS(Level_66)
public:
    Level_66() {
        meetOnContact = true;
        hideHintOnDrag = true;
    }
};

FW_REGISTER(Level_66);

}  // namespace game
