/*
 * A step report swaps objBefore for objAfter and wins if the level is live. Drag and EndDrag only
 * move a decoy and return it to posDefault.
 */
#include "levels/Level_260.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_260);

void Level_260::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("objDrag", objDrag);
    // Start overwrites this with objDrag's own place, so a value set in the template doesn't last.
    r.field("posDefault", posDefault);
    r.handler("Drag", &Level_260::Drag);
    r.handler("EndDrag", &Level_260::EndDrag);
}

void Level_260::Validate(fw::ValidationReport& report) const {
    idiom::Need(report,
                {{"objBefore", &objBefore}, {"objAfter", &objAfter}, {"objDrag", &objDrag}});
}

void Level_260::Start() { posDefault = idiom::DefaultPosition(objDrag.get()); }

void Level_260::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(objBefore, objAfter);
    if (idiom::Live(this)) DOWin();
}

void Level_260::Drag() { idiom::LiftFollow(objDrag); }

void Level_260::EndDrag() { idiom::LiftMiss(objDrag, posDefault); }

}  // namespace game
