/*
 * Hands each report to the base first, then acts only while live.
 */
#include "levels/ReportWinLevel.h"

#include "levels/LevelScript.h"

namespace game {

void ReportWinLevel::OnUpdate() {
    Level::OnUpdate();
    if (!script::Live(this)) return;
    if (winOnReport)
        DOWin();
    else
        idiom::WinCheck();
}

}  // namespace game
