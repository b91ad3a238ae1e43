/*
 * Solves the level by taking Item away from Pos. The drop test runs in Away mode, so a release
 * still near Pos is the miss that sends Item back to v, and one far enough out swaps it for Item1.
 */
#include "levels/Level_216.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_216);

void Level_216::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.handler("DragItem", &Level_216::DragItem);
    r.handler("EndDrag", &Level_216::EndDrag);
}

void Level_216::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void Level_216::Start() {
    // Read here, before a drag can move Item.
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_216::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_216::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
