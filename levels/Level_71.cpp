/*
 * On a step report, runs the base update and disables the objDrag relay even if the level is no
 * longer live; only the win check depends on that.
 */
#include "levels/Level_71.h"

#include "idioms/Idioms.h"
#include "platform/input/PointerRelay.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_71);

void Level_71::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
}

void Level_71::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
}

void Level_71::OnUpdate() {
    Level::OnUpdate();
    if (objDrag) objDrag->SetEnabled(false);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
