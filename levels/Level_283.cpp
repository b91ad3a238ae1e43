#include "levels/Level_283.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_283);

void Level_283::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.handler("DragItem", &Level_283::DragItem);
    r.handler("EndDrag", &Level_283::EndDrag);
}

void Level_283::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void Level_283::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_283::DragItem() {
    if (boolItem) return;
    script::Follow(Item);
}

void Level_283::EndDrag() {
    if (boolItem) return;
    if (script::Dropped(Item, Pos, kRadius))
        script::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        script::Miss(Item, v);
}

}  // namespace game
