#include "levels/item_drop/ItemDropLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

ItemDropLevel::ItemDropLevel() : radius(idiom::kDropRadius) {}

void ItemDropLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("radius", radius);
    r.field("decoys", decoys);
    r.field("decoyParent", decoyParent);
    r.field("decoyHome", decoyHome);
    r.handler("DragItem", &ItemDropLevel::DragItem);
    r.handler("EndDrag", &ItemDropLevel::EndDrag);
}

void ItemDropLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void ItemDropLevel::Start() {
    v = idiom::DefaultPosition(Item);
    decoyDefaults.clear();
    for (auto& d : decoys) decoyDefaults.push_back(idiom::DefaultPosition(d));
    boolItem = false;
}

void ItemDropLevel::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void ItemDropLevel::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, radius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

void ItemDropLevel::DragDecoy(int i) {
    if (boolItem || i < 0 || i >= static_cast<int>(decoys.size())) return;
    idiom::FollowUnder(decoys[i], decoyParent);
}

void ItemDropLevel::EndDragDecoy(int i) {
    if (boolItem || i < 0 || i >= static_cast<int>(decoyDefaults.size())) return;
    idiom::MissHome(decoys[i], decoyHome, decoyDefaults[i]);
}

// The levels that are this rule under their own name (their templates set the fields).
// A snowman without a nose. The carrot dropped on his face becomes the nose.
FW_LEVEL(Level_88, ItemDropLevel);
// A baby cries in its cot. The milk bottle brought near its mouth (a generous reach) swaps in the
// bottle being drunk.
FW_LEVEL(Level_97, ItemDropLevel);
// Grandma waits for news. The letter dropped on the mailbox slot goes in and the mailbox raises
// its flag.
FW_LEVEL(Level_119, ItemDropLevel);
// A dark room under an empty ceiling lamp. The light bulb dropped on the socket screws itself in
// and lights up.
FW_LEVEL(Level_147, ItemDropLevel);
// A toy car has lost a wheel. The wheel dropped on the empty axle goes back on.
FW_LEVEL(Level_185, ItemDropLevel);
// The birthday cake has no candle yet. The candle dropped on top of the cake is lit.
FW_LEVEL(Level_189, ItemDropLevel);
// An egg has rolled out of the nest. Dropped back into the nest it is safe.
FW_LEVEL(Level_191, ItemDropLevel);
// A hungry bee buzzes about the garden. Brought near the big flower (a generous reach) it settles
// on it to drink.
FW_LEVEL(Level_283, ItemDropLevel);

}  // namespace game
