/*
 * After the base step, a live level either wins directly or runs the win check, as winOnReport
 * selects.
 */
#include "levels/ReportWinLevel.h"

#include "idioms/Idioms.h"

namespace game {

void ReportWinLevel::OnUpdate() {
    Level::OnUpdate();
    if (!idiom::Live(this)) return;
    if (winOnReport)
        DOWin();
    else
        idiom::WinCheck();
}

}  // namespace game
