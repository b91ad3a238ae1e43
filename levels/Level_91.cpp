/*
 * The sun follows the drag, and its release is judged by a contact flag that TriggerObj keeps for
 * the whole class, not by a position. Success ends the dragging through boolItem.
 */
#include "levels/Level_91.h"

#include "behaviours/Triggers.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_91);

void Level_91::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sun", Sun);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.handler("DragItem", &Level_91::DragItem);
    r.handler("EndDrag", &Level_91::EndDrag);
}

void Level_91::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sun", &Sun}, {"Item", &Item}, {"Item1", &Item1}});
}

void Level_91::Start() {
    v = idiom::DefaultPosition(Sun);
    boolItem = false;
}

void Level_91::DragItem() {
    if (boolItem) return;
    idiom::Follow(Sun);
}

// No distance here: the pond's zone tells whether the sun is over it.
void Level_91::EndDrag() {
    if (boolItem) return;
    // The flag is taken as it is read, so one contact cannot serve two releases.
    if (idiom::Consume(TriggerObj::_boolObj))
        idiom::ItemSuccess(this, boolItem, {Item, Sun}, {Item1});
    else
        idiom::Miss(Sun, v);
}

}  // namespace game
