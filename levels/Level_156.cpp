/*
 * Offers two ways to win: holding the bucket very close during the drag, or releasing it within
 * the drop radius. boolItem is shared by both, so whichever comes first shuts out the other.
 */
#include "levels/Level_156.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_156);

void Level_156::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.handler("DragItem", &Level_156::DragItem);
    r.handler("EndDrag", &Level_156::EndDrag);
}

void Level_156::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void Level_156::Start() {
    v = Item->localPosition;
    angles = Item->localEuler;
    boolItem = false;
}

void Level_156::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
    // Tested on each drag call: at 0.2 the bucket tips to -110 degrees, at 0.3 it is kept upright.
    if (idiom::Dropped(Item, Pos, kPourRadius)) {
        Item->localEuler = {angles.x, angles.y, kPourAngle};
        idiom::Show(Item1);
        // Set before the timer, so the release during the half-second pour neither moves the
        // bucket nor wins again.
        boolItem = true;
        idiom::After(this, kPourSeconds, [this] {
            HideHint();
            idiom::WinCheck();
        });
    } else {
        Item->localEuler = {0, 0, 0};
    }
}

void Level_156::EndDrag() {
    if (boolItem) return;
    // Measured before SnapBack moves the bucket away from the drop point.
    const bool near = idiom::Dropped(Item, Pos, idiom::kDropRadius);
    idiom::SnapBack(Item, v, {0, 0, 0});
    if (near) {
        boolItem = true;
        HideHint();
        idiom::WinCheck();
    } else {
        idiom::PlayFail();
    }
}

}  // namespace game
