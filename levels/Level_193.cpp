/*
 * Handles one winning drag and one side action that share only the boolItem lock. A release wins
 * when the contact flag and the distance from Pos agree; otherwise the chicken returns to the
 * position Start recorded. Tapping the bag never affects the win.
 */
#include "levels/Level_193.h"

#include "behaviours/Triggers.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_193);

void Level_193::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Chiken", Chiken);
    r.field("Pos", Pos);
    r.field("BigFish", BigFish);
    r.field("Bag", Bag);
    r.field("Bag1", Bag1);
    r.field("Hint", Hint);
    r.field("Hint1", Hint1);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_193::DragItem);
    r.handler("EndDrag", &Level_193::EndDrag);
    r.handler("TapBag", &Level_193::TapBag);
}

void Level_193::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Chiken", &Chiken},
                       {"Pos", &Pos},
                       {"BigFish", &BigFish},
                       {"Bag", &Bag},
                       {"Bag1", &Bag1},
                       {"Hint", &Hint},
                       {"Hint1", &Hint1}});
}

void Level_193::Start() {
    v = idiom::DefaultPosition(Chiken);
    boolItem = false;
}

void Level_193::DragItem() {
    if (boolItem) return;
    idiom::Follow(Chiken);
}

// On the hook's zone and well away from the perch; the chicken stays where it was left.
void Level_193::EndDrag() {
    if (boolItem) return;
    // Both tests are needed: with the contact flag up, a release 1.0 from Pos is still a miss,
    // while one at 2.0 passes the 1.3 limit. ItemSuccess receives boolItem because nothing else
    // here raises it.
    if (TriggerObj::_boolObj &&
        idiom::Dropped(Chiken, Pos, kAwayRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {}, {BigFish});
    else
        idiom::Miss(Chiken, v);
}

// Nothing marks the bag as open, so each tap before the win plays the clip and repeats the same
// swaps.
void Level_193::TapBag() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    idiom::Replace(Bag, Bag1);
    idiom::Replace(Hint, Hint1);
}

}  // namespace game
