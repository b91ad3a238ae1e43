#include "levels/component/ReportSwapWinLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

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

// The levels that are this rule under their own name (their templates set the fields).
// A slash detector of the template (the pile of leaves) reports the solving step; the script then
// swaps the worried girl for the happy one and runs the level's win.
FW_LEVEL(Level_271, ReportSwapWinLevel);
// A drag-to-target component of the template (the battery) reports the solving step; the script
// then swaps the flat robot for the charged one and runs the level's win.
FW_LEVEL(Level_273, ReportSwapWinLevel);
// A slash detector of the template (the mooring rope) reports the solving step; the script then
// swaps the moored boat for the sailing one and runs the level's win.
FW_LEVEL(Level_274, ReportSwapWinLevel);

}  // namespace game
