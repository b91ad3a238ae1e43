/*
 * Swaps the before picture for the after picture when a solving step is reported, then runs the
 * win check if script::Live holds for the level.
 */
#include "levels/Level_228.h"

#include "levels/LevelScript.h"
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
    script::Replace(catBefore, catAfter);
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
