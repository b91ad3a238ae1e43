/*
 * Lets two items be dragged and treats each release as a miss that goes through homes_; the win
 * check runs only from OnUpdate, on a step report.
 */
#include "levels/Level_73.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_73);

void Level_73::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    // The handlers receive the dragged node, so one pair serves both items.
    r.handler("DragItem", &Level_73::DragItem);
    r.handler("EndDrag", &Level_73::EndDrag);
}

void Level_73::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
}

// Both items are registered before any drag, since EndDrag passes homes_ only the node.
void Level_73::Start() { homes_.Add({objDrag1, objDrag2}); }

void Level_73::OnUpdate() {
    Level::OnUpdate();
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_73::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_73::EndDrag(fw::Node* node) { homes_.Miss(node); }

}  // namespace game
