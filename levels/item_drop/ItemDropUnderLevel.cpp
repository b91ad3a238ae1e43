#include "levels/item_drop/ItemDropUnderLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

ItemDropUnderLevel::ItemDropUnderLevel() : radius(idiom::kDropRadius) {}

void ItemDropUnderLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("radius", radius);
    r.handler("DragItem", &ItemDropUnderLevel::DragItem);
    r.handler("EndDragItem", &ItemDropUnderLevel::EndDragItem);
}

void ItemDropUnderLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void ItemDropUnderLevel::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void ItemDropUnderLevel::DragItem() {
    if (boolItem) return;
    idiom::FollowUnder(Item, ParentItem);
}

void ItemDropUnderLevel::EndDragItem() {
    if (boolItem) return;
    idiom::GoHome(Item, ParentItem1);
    if (idiom::Dropped(Item, Pos, radius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

// The levels that are this rule under their own name (their templates set the fields).
// A coin and a piggy bank. The coin dropped on the slot goes in.
FW_LEVEL(Level_184, ItemDropUnderLevel);
// A jigsaw with one gap. The last piece dropped on the gap completes it.
FW_LEVEL(Level_198, ItemDropUnderLevel);
// The old king has lost his crown. Dropped on his head, the crown is back.
FW_LEVEL(Level_293, ItemDropUnderLevel);

}  // namespace game
