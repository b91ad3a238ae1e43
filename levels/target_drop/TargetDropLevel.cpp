#include "levels/target_drop/TargetDropLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

TargetDropLevel::TargetDropLevel() : offset(idiom::kDropRadius) {}

void TargetDropLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("carried", carried);
    r.field("offset", offset);
    r.field("above", above);
    r.field("decoys", decoys);
    r.handler("Drag", &TargetDropLevel::Drag);
    r.handler("EndDrag", &TargetDropLevel::EndDrag);
    r.handler("DragDecoy", &TargetDropLevel::DragDecoy);
    r.handler("EndDragDecoy", &TargetDropLevel::EndDragDecoy);
}

void TargetDropLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
}

void TargetDropLevel::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    decoyDefaults.clear();
    for (auto& d : decoys) decoyDefaults.push_back(idiom::DefaultPosition(d));
    won = false;
}

void TargetDropLevel::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void TargetDropLevel::Drag() {
    idiom::FollowZ(objDrag);
    idiom::Carry(carried, objDrag);
}

void TargetDropLevel::EndDrag() {
    if (OnTarget()) {
        idiom::TargetSuccess(this, {objDrag});
        won = true;
        return;
    }
    idiom::Miss(objDrag, posDefault);
    idiom::Carry(carried, objDrag);
}

void TargetDropLevel::DragDecoy(int i) {
    if (i < 0 || i >= static_cast<int>(decoys.size())) return;
    idiom::SetSortingLayer(decoys[i], idiom::kLiftedLayer);
    idiom::FollowZ(decoys[i]);
}

void TargetDropLevel::EndDragDecoy(int i) {
    if (i < 0 || i >= static_cast<int>(decoyDefaults.size())) return;
    idiom::SetSortingLayer(decoys[i], idiom::kRestingLayer);
    idiom::Miss(decoys[i], decoyDefaults[i]);
}

bool TargetDropLevel::OnTarget() const {
    if (!above) return idiom::Dropped(objDrag, target, offset);
    return objDrag && target && objDrag->localPosition.y >= target->localPosition.y;
}

// The levels that are this rule under their own name (their templates set the fields).
// Sunset time. The sun, carried down to the horizon, sets; let go anywhere else it goes back
// up. Its reflection in the sea keeps the sun's own place under its mirrored parent.
FW_LEVEL(Level_243, TargetDropLevel);
// The ducks want a swim. The mother duck carried to the pond takes her duckling along (it
// keeps her place under its own parent); set down elsewhere both go back. The dog is a decoy,
// drawn on top while carried, that always goes back.
FW_LEVEL(Level_276, TargetDropLevel);

}  // namespace game
