/*
 * On a step report, runs the base update, swaps lineBefore for lineAfter and then runs the win
 * check. The swap happens whether or not the level is live; only the check depends on that.
 */
#include "levels/Level_55.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_55);

void Level_55::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("lineBefore", lineBefore);
    r.field("lineAfter", lineAfter);
}

void Level_55::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"lineBefore", &lineBefore}, {"lineAfter", &lineAfter}});
}

void Level_55::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(lineBefore, lineAfter);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
