/*
 * On a step report, OnUpdate exchanges objBefore for objAfter and then asks for the win check.
 */
#include "levels/Level_232.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_232);

void Level_232::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
}

void Level_232::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objBefore", &objBefore}, {"objAfter", &objAfter}});
}

void Level_232::OnUpdate() {
    Level::OnUpdate();
    // The swap happens even when Live refuses; only the win check is conditional.
    idiom::Replace(objBefore, objAfter);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
