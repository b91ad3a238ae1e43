/*
 * Implements a single-item drop puzzle: Start records the resting position, DragItem follows the
 * finger and EndDrag compares the drop with Pos. Once boolItem is set, both handlers do nothing.
 */
#include "levels/ItemDropLevel.h"

#include "levels/LevelScript.h"

namespace game {

// Gives the common reach first, which a subclass constructor may then overwrite.
ItemDropLevel::ItemDropLevel() : radius(script::kDropRadius) {}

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
    // Read before any drag, because a miss returns Item to this position.
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void ItemDropLevel::DragItem() {
    if (boolItem) return;
    script::Follow(Item);
}

void ItemDropLevel::EndDrag() {
    if (boolItem) return;
    if (script::Dropped(Item, Pos, radius))
        script::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        script::Miss(Item, v);
}

}  // namespace game
