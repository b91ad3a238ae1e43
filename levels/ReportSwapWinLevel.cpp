/*
 * On a step report, runs the base and swaps the pair even when the level is not live; a live level
 * then wins through DOWin, without the win check.
 */
#include "levels/ReportSwapWinLevel.h"

#include "idioms/Idioms.h"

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
    idiom::Replace(before, after);
    if (idiom::Live(this)) DOWin();
}

}  // namespace game
