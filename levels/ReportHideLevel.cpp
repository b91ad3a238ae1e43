/*
 * Hides the node on each report, even when the level is not live; only the win check depends on
 * that.
 */
#include "levels/ReportHideLevel.h"

#include "levels/LevelScript.h"

namespace game {

void ReportHideLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
}

void ReportHideLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}});
}

void ReportHideLevel::OnUpdate() {
    Level::OnUpdate();
    script::Hide(before);
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
