/*
 * Only theirHouse is dragged, and myHouse serves as its target. A hit in EndDrag just reports the
 * step; the trade of places and the win check are done in OnUpdate, from the positions stored by
 * Start.
 */
#include "levels/Level_80.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_80);

void Level_80::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("myHouse", myHouse);
    r.field("theirHouse", theirHouse);
    r.handler("DragItem", &Level_80::DragItem);
    r.handler("EndDrag", &Level_80::EndDrag);
}

void Level_80::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"myHouse", &myHouse}, {"theirHouse", &theirHouse}});
}

void Level_80::Start() {
    if (myHouse) posMyHouse = myHouse->localPosition;
    if (theirHouse) posTheirHouse = theirHouse->localPosition;
}

void Level_80::OnUpdate() {
    idiom::LockRelay(myHouse);
    idiom::LockRelay(theirHouse);
    Level::OnUpdate();
    // Each house takes the other's stored place, not its current one, so the drop point does not
    // matter and a repeated run gives the same layout.
    if (myHouse) myHouse->localPosition = posTheirHouse;
    if (theirHouse) theirHouse->localPosition = posMyHouse;
    idiom::WinCheck();
}

void Level_80::DragItem() {
    idiom::SetSortingOrder(theirHouse, kOrderDragged);
    HideHint();
    if (theirHouse) theirHouse->SetRotation(0);
    idiom::FollowZ(theirHouse);
}

void Level_80::EndDrag() {
    // Restored before the drop test, so a hit and a miss both end at the resting order.
    idiom::SetSortingOrder(theirHouse, kOrderRest);
    if (idiom::Dropped(theirHouse, myHouse, kRadius)) {
        idiom::Report(this);
        return;
    }
    idiom::PlayFail();
    if (theirHouse) theirHouse->localPosition = posTheirHouse;
}

}  // namespace game
