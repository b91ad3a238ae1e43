/*
 * Runs a one-item drop puzzle. Item follows the finger; released near Pos it is replaced by Item1,
 * and elsewhere it returns to the position recorded in Start. Once boolItem is set, both drag
 * handlers return at once.
 */
#include "levels/ItemDropLevel.h"

#include "idioms/Idioms.h"

namespace game {

ItemDropLevel::ItemDropLevel() : radius(idiom::kDropRadius) {}

void ItemDropLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.handler("DragItem", &ItemDropLevel::DragItem);
    r.handler("EndDrag", &ItemDropLevel::EndDrag);
}

void ItemDropLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void ItemDropLevel::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void ItemDropLevel::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void ItemDropLevel::EndDrag() {
    if (boolItem) return;
    // Only the release point counts; passing over Pos during the drag does nothing.
    if (idiom::Dropped(Item, Pos, radius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
