/*
 * Waits for a step report, then swaps the two cat nodes and runs the win check.
 */
#include "levels/Level_228.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_228);

void Level_228::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("catBefore", catBefore);
    r.field("catAfter", catAfter);
}

void Level_228::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"catBefore", &catBefore}, {"catAfter", &catAfter}});
}

void Level_228::OnUpdate() {
    Level::OnUpdate();
    // Not guarded by Live: each report makes the swap, before the win check.
    idiom::Replace(catBefore, catAfter);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
