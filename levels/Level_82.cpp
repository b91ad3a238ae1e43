#include "levels/Level_82.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_82);

void Level_82::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.handler("TapItem", &Level_82::TapItem);
}

void Level_82::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1}});
}

void Level_82::TapItem() {
    if (k++ > 0) return;
    script::Replace(Item, Item1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
