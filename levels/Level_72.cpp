/*
 * Ends dragging on a step report by disabling the objDrag relay, then runs the win check if the
 * level is still live. An unset relay is skipped and does not block the check.
 */
#include "levels/Level_72.h"

#include "idioms/Idioms.h"
#include "platform/input/PointerRelay.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_72);

void Level_72::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
}

void Level_72::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
}

void Level_72::OnUpdate() {
    Level::OnUpdate();
    if (objDrag) objDrag->SetEnabled(false);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
