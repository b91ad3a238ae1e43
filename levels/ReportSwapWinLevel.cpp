/*
 * Each report repeats the swap, live or not; the live test comes after it and guards only the win
 * call.
 */
#include "levels/ReportSwapWinLevel.h"

#include "levels/LevelScript.h"

namespace game {

void ReportSwapWinLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
}

void ReportSwapWinLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}, {"after", &after}});
}

void ReportSwapWinLevel::OnUpdate() {
    Level::OnUpdate();
    script::Replace(before, after);
    if (script::Live(this)) DOWin();
}

}  // namespace game
