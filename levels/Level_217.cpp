/*
 * Drags Item towards Pos and tips it on the way. DragItem sets the angle anew from the current
 * distance on each call, while EndDrag judges the release by a wider radius.
 */
#include "levels/Level_217.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_217);

void Level_217::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.handler("DragItem", &Level_217::DragItem);
    r.handler("EndDrag", &Level_217::EndDrag);
}

void Level_217::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void Level_217::Start() {
    v = idiom::DefaultPosition(Item);
    angles = Item->localEuler;
    boolItem = false;
}

void Level_217::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
    // At 0.8 units from Pos the pot is tipped to 120 degrees; at 1.0 its z angle is 0 again, yet a
    // release there still counts, as kRadius is 1.1.
    if (idiom::Dropped(Item, Pos, kTipRadius))
        Item->localEuler = {0, 0, kTipAngle};
    else
        Item->localEuler = {angles.x, angles.y, 0};
}

// A miss sends the pot home without touching its angles.
void Level_217::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, kRadius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
