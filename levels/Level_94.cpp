/*
 * Taps on the pine and drags of the two gifts run side by side. TapItem counts in k, and the third
 * tap sets boolItem, which stops the gift handlers, runs the win check and starts the routine that
 * later swaps Item for Item1. The gifts have no drop test and so cannot affect the result.
 */
#include "levels/Level_94.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_94);

void Level_94::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Pine", Pine);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.field("GiftRed", GiftRed);
    r.field("GiftBlue", GiftBlue);
    r.field("ParentItem", ParentItem);
    r.field("ParentRed", ParentRed);
    r.field("Gift", Gift);
    r.handler("TapItem", &Level_94::TapItem);
    r.handler("DragGiftRed", &Level_94::DragGiftRed);
    r.handler("EndDragGiftRed", &Level_94::EndDragGiftRed);
    r.handler("DragGiftBlue", &Level_94::DragGiftBlue);
    r.handler("EndDragGiftBlue", &Level_94::EndDragGiftBlue);
}

void Level_94::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Pine", &Pine},
                       {"Item", &Item},
                       {"Item1", &Item1},
                       {"GiftRed", &GiftRed},
                       {"GiftBlue", &GiftBlue},
                       {"ParentItem", &ParentItem},
                       {"ParentRed", &ParentRed},
                       {"Gift", &Gift}});
}

void Level_94::Start() {
    v1 = idiom::DefaultPosition(GiftRed);
    v2 = idiom::DefaultPosition(GiftBlue);
    boolItem = false;
}

void Level_94::TapItem() {
    idiom::PlayTap();
    ++k;
    // Taps 1 and 2 shake with 1 and 1.3, and the third with 1.5. From the fourth on, neither
    // branch is taken: the tap still sounds and counts, but the level is not solved again.
    if (k < 3) {
        idiom::Shake(Pine, idiom::Escalate(k, {1, 1.3f}));
    } else if (k == 3) {
        boolItem = true;
        idiom::Shake(Pine, 1.5f);
        StartRoutine(DelayLadder());
        HideHint();
        idiom::WinCheck();
    }
}

fw::Routine Level_94::DelayLadder() {
    // The win check has already been asked for by now; only the change of pictures waits.
    co_await fw::WaitSeconds(kLadderDelay);
    idiom::Replace(Item, Item1);
}

void Level_94::DragGiftRed() {
    if (boolItem) return;
    // Both gifts move under this same parent while dragged, so each release has to name the parent
    // to return to.
    idiom::FollowUnder(GiftRed, ParentItem);
}

void Level_94::EndDragGiftRed() {
    if (boolItem) return;
    idiom::MissHome(GiftRed, ParentRed, v1);
}

void Level_94::DragGiftBlue() {
    if (boolItem) return;
    idiom::FollowUnder(GiftBlue, ParentItem);
}

void Level_94::EndDragGiftBlue() {
    if (boolItem) return;
    // The blue gift's home parent is Gift, the counterpart of ParentRed, and v2 is its place
    // recorded at Start.
    idiom::MissHome(GiftBlue, Gift, v2);
}

}  // namespace game
