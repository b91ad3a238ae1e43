/*
 * Wins on a step report in OnUpdate, while objDrag is a decoy that follows the finger and returns
 * to posDefault.
 */
#include "levels/Level_236.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_236);

void Level_236::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("posDefault", posDefault);
    r.handler("DragItem", &Level_236::DragItem);
    r.handler("EndDragItem", &Level_236::EndDragItem);
}

void Level_236::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
}

// Read before any drag; it overwrites whatever value posDefault was given through Reflect.
void Level_236::Start() { posDefault = idiom::DefaultPosition(objDrag.get()); }

void Level_236::OnUpdate() {
    Level::OnUpdate();
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_236::DragItem() { idiom::FollowZ(objDrag); }

void Level_236::EndDragItem() { idiom::Miss(objDrag, posDefault); }

}  // namespace game
