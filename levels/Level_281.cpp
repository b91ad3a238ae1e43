/*
 * Runs a one-item drag in which the item has to leave a spot instead of reaching it. Start records
 * the home position, DragItem moves the item, and EndDrag either passes the level or gives Miss
 * that position.
 */
#include "levels/Level_281.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_281);

void Level_281::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.handler("DragItem", &Level_281::DragItem);
    r.handler("EndDrag", &Level_281::EndDrag);
}

void Level_281::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Obj", &Obj}, {"Obj1", &Obj1}});
}

void Level_281::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_281::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

// Far enough off the cage the cover stays where it was dropped.
void Level_281::EndDrag() {
    if (boolItem) return;
    // Drop::Away turns the distance test round, so letting go too close to Pos is the miss.
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {Obj}, {Obj1});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
