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
    r.field("decoyHomes", decoyHomes);
    r.field("carryEuler", carryEuler);
    r.field("carryParent", carryParent);
    r.field("itemHome", itemHome);
    r.field("away", away);
    r.field("stays", stays);
    r.field("hideOnWin", hideOnWin);
    r.field("showOnWin", showOnWin);
    r.field("tipRadius", tipRadius);
    r.field("tipAngle", tipAngle);
    r.field("whileHeld", whileHeld);
    r.handler("DragItem", &ItemDropLevel::DragItem);
    r.handler("EndDrag", &ItemDropLevel::EndDrag);
    r.handler("DragDecoy", &ItemDropLevel::DragDecoy);
    r.handler("EndDragDecoy", &ItemDropLevel::EndDragDecoy);
}

void ItemDropLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}});
    if (!carryEuler.empty() && carryEuler.size() != 3)
        report.Problem("carryEuler takes three angles (x, y, z degrees)");
}

void ItemDropLevel::Start() {
    v = idiom::DefaultPosition(Item);
    if (Item) angles = Item->localEuler;
    decoyDefaults.clear();
    for (auto& d : decoys) decoyDefaults.push_back(idiom::DefaultPosition(d));
    boolItem = false;
}

void ItemDropLevel::DragItem() {
    if (boolItem) return;
    if (carryEuler.size() == 3) Item->localEuler = {carryEuler[0], carryEuler[1], carryEuler[2]};
    idiom::FollowUnder(Item, carryParent);
    if (tipRadius > 0) {
        const bool near = idiom::Dropped(Item, Pos, tipRadius);
        Item->localEuler = near ? fw::Vec3{0, 0, tipAngle} : fw::Vec3{angles.x, angles.y, 0};
    }
    if (!whileHeld) return;
    heldDistance = idiom::Distance(Item, Pos);
    if (Landed()) Solve();
}

void ItemDropLevel::EndDrag() {
    if (boolItem) return;
    if (whileHeld) {
        // Let go where the last drag event found it within reach: nothing to send back.
        if (!idiom::Passes(away ? idiom::Drop::Away : idiom::Drop::Within, heldDistance, radius))
            idiom::Miss(Item, v);
        return;
    }
    idiom::GoHome(Item, itemHome);
    if (Landed()) {
        Solve();
        return;
    }
    if (!carryEuler.empty()) Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

bool ItemDropLevel::Landed() {
    return idiom::Dropped(Item, Pos, radius, away ? idiom::Drop::Away : idiom::Drop::Within);
}

void ItemDropLevel::Solve() {
    std::vector<fw::Node*> hide, show;
    if (Item1) show.push_back(Item1);
    if (!stays) hide.push_back(Item);
    for (auto& n : hideOnWin) hide.push_back(n);
    for (auto& n : showOnWin) show.push_back(n);
    idiom::ItemSuccess(this, boolItem, hide, show);
}

void ItemDropLevel::DragDecoy(int i) {
    if (boolItem || i < 0 || i >= static_cast<int>(decoys.size())) return;
    idiom::FollowUnder(decoys[i], decoyParent);
}

void ItemDropLevel::EndDragDecoy(int i) {
    if (boolItem || i < 0 || i >= static_cast<int>(decoyDefaults.size())) return;
    fw::Node* home = i < static_cast<int>(decoyHomes.size()) ? decoyHomes[i].get() : nullptr;
    idiom::MissHome(decoys[i], home ? home : decoyHome.get(), decoyDefaults[i]);
}

// The levels that are this rule under their own name (their templates set the fields).
// Dinner for the panda. The bamboo dropped at its mouth swaps in the panda holding its meal;
// the tuft of grass is a decoy that always goes back.
FW_LEVEL(Level_86, ItemDropLevel);
// A treasure chest on the beach is locked. The old key dropped on the keyhole opens it.
FW_LEVEL(Level_88, ItemDropLevel);
// A baby cries in its cot. The milk bottle brought near its mouth (a generous reach) swaps in the
// bottle being drunk.
FW_LEVEL(Level_97, ItemDropLevel);
// A fish flops on the table. Brought within a generous reach of the bowl it jumps in at once,
// while still held; let go short of it (into the frying pan), it slips back onto the table. The
// jar, the plant and the rest are decoys.
FW_LEVEL(Level_99, ItemDropLevel);
// Grandma waits for news. The letter dropped on the mailbox slot goes in and the mailbox raises
// its flag.
FW_LEVEL(Level_119, ItemDropLevel);
// A dark room under an empty ceiling lamp. The light bulb dropped on the socket screws itself in
// and lights up.
FW_LEVEL(Level_147, ItemDropLevel);
// A grey cloud sits in front of the sun and the sunflower droops. Pushed far enough off its
// place, the cloud stays where it is left and the sun comes out.
FW_LEVEL(Level_160, ItemDropLevel);
// A plastic bottle lies on the beach by a turtle. Dropped in the bin it is gone.
FW_LEVEL(Level_167, ItemDropLevel);
// A coin and a piggy bank. The coin, carried over the scene, dropped on the slot goes in.
FW_LEVEL(Level_184, ItemDropLevel);
// A toy car has lost a wheel. The wheel dropped on the empty axle goes back on.
FW_LEVEL(Level_185, ItemDropLevel);
// The birthday cake has no candle yet. The candle dropped on top of the cake is lit.
FW_LEVEL(Level_189, ItemDropLevel);
// An egg has rolled out of the nest. Dropped back into the nest it is safe.
FW_LEVEL(Level_191, ItemDropLevel);
// A jigsaw with one gap. The last piece, carried over the scene, dropped on the gap completes it.
FW_LEVEL(Level_198, ItemDropLevel);
// The cat has settled on the laptop and the homework can't go on. Lifted well off the laptop,
// the cat goes to curl up in its basket.
FW_LEVEL(Level_216, ItemDropLevel);
// A stack of plain pancakes. The honey pot tips over while it is held near them and, let go
// close enough, drizzles them with honey; the salt, the ketchup and the rest are decoys.
FW_LEVEL(Level_217, ItemDropLevel);
// A boulder has rolled in front of the mouse hole. Pushed far enough away, it stays where it
// is left and the mouse can come out.
FW_LEVEL(Level_218, ItemDropLevel);
// Hide and seek with the kitten. Moving the cardboard box well off its place finds the kitten
// (the box stays where it is left); the basket and the cushion hide nothing and fall back
// into place, left over the scene once carried.
FW_LEVEL(Level_265, ItemDropLevel);
// The dragon lands by the castle and the prince's hands are empty. The dagger, carried tipped,
// dropped in his hand stays there and the dragon takes fright; the spoon is a decoy.
FW_LEVEL(Level_267, ItemDropLevel);
// The campfire is left burning. The extinguisher, carried tipped, set down by the flames puts
// them out and stays there; the hand fan is a decoy.
FW_LEVEL(Level_270, ItemDropLevel);
// The parrot sleeps under the cage cover. Pulled well off the cage, the cover stays where it is
// left and the parrot wakes up singing.
FW_LEVEL(Level_281, ItemDropLevel);
// A hungry bee buzzes about the garden. Brought near the big flower (a generous reach) it settles
// on it to drink.
FW_LEVEL(Level_283, ItemDropLevel);
// The phone's battery is empty. The charger plug brought near the phone (a generous reach) plugs
// in and the empty-battery sign goes; the headphones are a decoy.
FW_LEVEL(Level_284, ItemDropLevel);
// The old king has lost his crown. Carried over the scene and dropped on his head, the crown is
// back.
FW_LEVEL(Level_293, ItemDropLevel);
// An empty vase on the table for Mum's birthday. The bouquet dropped in it fills it; the
// broccoli and the lollipop are decoys.
FW_LEVEL(Level_296, ItemDropLevel);
// Somewhere on the leaf is an ant too small to see. The magnifying glass, carried tipped, held
// over the right spot stays there and shows it; the sunglasses and the torch are decoys.
FW_LEVEL(Level_298, ItemDropLevel);
// The last level, a trip to the moon. The rocket, turned to fly while carried, brought anywhere
// near the moon lands there: the astronaut's flag goes up. The balloon is a decoy.
FW_LEVEL(Level_300, ItemDropLevel);

}  // namespace game
