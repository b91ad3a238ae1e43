// The program's icon, drawn from the game's own art (the template "ui/AppIcon": the home
// screen's candle on its plate, on the game's coral) at any size. The window gets it at start;
// `--write-icons DIR` writes the desktop's set (DIR/<n>x<n>/apps/fumewick.png for every size
// of kIconSizes), which the build makes and `make install` puts in the hicolor theme.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Draws the icon at size x size pixels (RGBA, transparent corners) with the running scene
// renderer; false when there is none or the template did not load.
bool RenderAppIcon(int size, std::vector<uint8_t>& rgba);
// Writes every size under dir; false with the reason in error.
bool WriteAppIcons(const std::string& dir, std::string& error);

}  // namespace game
