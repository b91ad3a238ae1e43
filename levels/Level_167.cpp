/*
 * A plain drag-to-target level: Start records the home position v, DragItem moves the item, and
 * EndDrag ends in ItemSuccess or in a miss back to v.
 */
#include "levels/Level_167.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_167);

void Level_167::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.handler("DragItem", &Level_167::DragItem);
    r.handler("EndDrag", &Level_167::EndDrag);
}

void Level_167::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}});
}

void Level_167::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_167::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_167::EndDrag() {
    // Once boolItem is set, a late release can bring neither a second success nor a miss.
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
        idiom::ItemSuccess(this, boolItem, {Item}, {});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
