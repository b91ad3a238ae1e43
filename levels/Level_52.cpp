/*
 * Swaps objBefore for objAfter on the step report and asks for the win check.
 */
#include "levels/Level_52.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_52);

void Level_52::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
}

void Level_52::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objBefore", &objBefore}, {"objAfter", &objAfter}});
}

void Level_52::OnUpdate() {
    Level::OnUpdate();
    // Done outside the Live test, so the swap takes place even when the win check is skipped.
    idiom::Replace(objBefore, objAfter);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
