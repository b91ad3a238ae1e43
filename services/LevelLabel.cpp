/*
 * Writes a level in decimal: 0 gives "00", 12 gives "12".
 */
#include "services/LevelLabel.h"

namespace game {

std::string LevelLabel(int level) {
    std::string text = std::to_string(level);
    return level < 10 ? "0" + text : text;
}

}  // namespace game
