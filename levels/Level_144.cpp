/*
 * Remembers where each decoy started and sends decoys back there when dropped. The drag handlers
 * cannot win; the win check hangs on OnUpdate alone.
 */
#include "levels/Level_144.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_144);

void Level_144::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrags", objDrags);
    r.handler("DragItem", &Level_144::DragItem);
    r.handler("EndDrag", &Level_144::EndDrag);
}

void Level_144::Validate(fw::ValidationReport& report) const {
    if (objDrags.empty()) report.Missing("objDrags");
    for (auto& n : objDrags)
        if (!n) report.Problem("an entry of objDrags is not set");
}

// Null entries get a position too, so index i means the same node in both lists.
void Level_144::Start() {
    posDefaults.clear();
    for (auto& n : objDrags) posDefaults.push_back(idiom::DefaultPosition(n.get()));
}

void Level_144::OnUpdate() {
    Level::OnUpdate();
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_144::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_144::EndDrag(fw::Node* node) {
    idiom::PlayFail();
    if (!node) return;
    // No early exit: two entries with the same name both go home. The second bound covers a drop
    // before Start has filled posDefaults.
    for (size_t i = 0; i < objDrags.size() && i < posDefaults.size(); ++i)
        if (objDrags[i] && objDrags[i]->name == node->name)
            idiom::SnapBack(objDrags[i].get(), posDefaults[i]);
}

}  // namespace game
