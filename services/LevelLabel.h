// The level label: a level number in decimal with a leading "0" below 10 ("07", "10",
// "123"). Analytics event names and service log lines carry it.
#pragma once
#include <string>

namespace game {

std::string LevelLabel(int level);

}  // namespace game
