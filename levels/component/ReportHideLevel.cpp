#include "levels/component/ReportHideLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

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

// The levels that are this rule under their own name (their templates set the fields).
// The melting ice cream put in the freezer.
FW_LEVEL(Level_142, ReportHideLevel);
// A slash detector over the dust on the old photo.
FW_LEVEL(Level_154, ReportHideLevel);
// The crate pushed away from the dog flap.
FW_LEVEL(Level_158, ReportHideLevel);

}  // namespace game
