// Level_64: the signs on the two doors are mixed up. Dropping either sign so that it touches
// the other (the contact flag of the trigger on the first sign) makes them trade places and
// solves the level; any other drop sends both signs home.
#include "levels/swap/PaintingSwapLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_64 : public PaintingSwapLevel {
    FW_CLASS(Level_64)
public:
    Level_64() { meetOnContact = true; }
};

FW_REGISTER(Level_64);

}  // namespace game
