#include "levels/Level_220.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_220);

void Level_220::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.handler("TapItem", &Level_220::TapItem);
}

void Level_220::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1}});
}

void Level_220::TapItem() {
    if (done) return;
    script::Replace(Item, Item1);
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
