#include "levels/Level_191.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_191);

void Level_191::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.handler("DragItem", &Level_191::DragItem);
    r.handler("EndDrag", &Level_191::EndDrag);
}

void Level_191::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void Level_191::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_191::DragItem() {
    if (boolItem) return;
    script::Follow(Item);
}

void Level_191::EndDrag() {
    if (boolItem) return;
    if (script::Dropped(Item, Pos, script::kDropRadius))
        script::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        script::Miss(Item, v);
}

}  // namespace game
