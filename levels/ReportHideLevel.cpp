/*
 * On a step report, runs the base and hides `before` even when the level is not live; only the win
 * check needs a live level.
 */
#include "levels/ReportHideLevel.h"

#include "idioms/Idioms.h"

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
    idiom::Hide(before);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
