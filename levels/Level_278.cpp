/*
 * Wins from OnUpdate and serves one decoy whose release always leads to LiftMiss with the position
 * Start recorded.
 */
#include "levels/Level_278.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_278);

void Level_278::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    // Start overwrites this, so a value stored in the scene has no lasting effect.
    r.field("posDefault", posDefault);
    r.handler("Drag", &Level_278::Drag);
    r.handler("EndDrag", &Level_278::EndDrag);
}

void Level_278::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
}

void Level_278::Start() { posDefault = idiom::DefaultPosition(objDrag.get()); }

void Level_278::OnUpdate() {
    Level::OnUpdate();
    // A report that arrives when the level is not live still reaches the base class but does not
    // win.
    if (idiom::Live(this)) DOWin();
}

void Level_278::Drag() { idiom::LiftFollow(objDrag); }

void Level_278::EndDrag() { idiom::LiftMiss(objDrag, posDefault); }

}  // namespace game
