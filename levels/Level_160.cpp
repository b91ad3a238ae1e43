/*
 * Lets the cloud follow the finger and judges the release by its distance from Pos, sending it
 * home if it is still too close. boolItem gates both handlers.
 */
#include "levels/Level_160.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_160);

void Level_160::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.handler("DragItem", &Level_160::DragItem);
    r.handler("EndDrag", &Level_160::EndDrag);
}

void Level_160::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}});
}

void Level_160::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_160::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

// Far enough from its place the cloud stays where it was dropped.
void Level_160::EndDrag() {
    if (boolItem) return;
    // Drop::Away makes kDropRadius the distance to get beyond, not the one to stay within.
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {}, {});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
