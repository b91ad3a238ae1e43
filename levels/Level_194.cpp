/*
 * Runs a two-stage drag: DragItem changes the egg while it is still moving, and EndDrag judges
 * where it is let go. boolItem1 carries the result of the first stage into the second and, once
 * set, survives later drags until Start runs again. The hint picture follows that same state.
 */
#include "levels/Level_194.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_194);

void Level_194::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Pos1", Pos1);
    r.field("Item1", Item1);
    r.field("Hint", Hint);
    r.field("Hint1", Hint1);
    r.field("Hint2", Hint2);
    r.field("Spr", Spr);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_194::DragItem);
    r.handler("EndDrag", &Level_194::EndDrag);
}

void Level_194::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Pos1", &Pos1},
                       {"Item1", &Item1},
                       {"Hint", &Hint},
                       {"Hint1", &Hint1},
                       {"Hint2", &Hint2}});
}

void Level_194::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
    boolItem1 = false;
    isPlayAudio = false;
}

// Over the pan the egg fries; the sizzle plays once per drag.
void Level_194::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
    // This test runs on every drag call, so passing over the pan is enough; the egg need not be
    // released there.
    if (!idiom::Dropped(Item, Pos, idiom::kDropRadius)) return;
    idiom::SetPicture(Item, Spr);
    boolItem1 = true;
    idiom::Replace(Hint, Hint1);
    if (!isPlayAudio) {
        isPlayAudio = true;
        idiom::PlayClip(audioClip);
    }
}

void Level_194::EndDrag() {
    if (boolItem) return;
    // Rearms the sizzle, so a new drag over the pan can play it again even when the egg is already
    // fried.
    isPlayAudio = false;
    const bool onPlate = idiom::Dropped(Item, Pos1, idiom::kDropRadius);
    if (onPlate && boolItem1) {
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        return;
    }
    if (onPlate) return;  // a raw egg on the plate stays where it was put
    // Letting go over the pan also ends here: the egg goes home with the fail sound but stays
    // fried, so Hint2 shows and the next drop on the plate wins.
    idiom::SnapBack(Item, v);
    if (boolItem1) {
        idiom::HideAll({Hint, Hint1});
        idiom::Show(Hint2);
    } else {
        idiom::HideAll({Hint1, Hint2});
        idiom::Show(Hint);
    }
    idiom::PlayFail();
}

}  // namespace game
