/*
 * Swaps the before and after pictures on a step report and serves one decoy, whose place is taken
 * in Start and used again at each release.
 */
#include "levels/Level_260.h"

#include "levels/ComponentTopIdioms.h"
#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_260);

void Level_260::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("objDrag", objDrag);
    r.field("posDefault", posDefault);
    r.handler("Drag", &Level_260::Drag);
    r.handler("EndDrag", &Level_260::EndDrag);
}

void Level_260::Validate(fw::ValidationReport& report) const {
    idiom::Need(report,
                {{"objBefore", &objBefore}, {"objAfter", &objAfter}, {"objDrag", &objDrag}});
}

// posDefault is also a reflected field, but whatever the template loads into it is overwritten
// here.
void Level_260::Start() { posDefault = idiom::DefaultPosition(objDrag.get()); }

void Level_260::OnUpdate() {
    Level::OnUpdate();
    // The swap is made on every report; only the win below depends on the level being live.
    script::Replace(objBefore, objAfter);
    if (script::Live(this)) DOWin();
}

void Level_260::Drag() { script::LiftFollow(objDrag); }

void Level_260::EndDrag() { script::LiftMiss(objDrag, posDefault); }

}  // namespace game
