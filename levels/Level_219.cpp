/*
 * Registers Level_219; the trade of places comes from PairTradeLevel.
 */
#include "levels/Level_219.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_219);

}  // namespace game
