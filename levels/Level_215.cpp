/*
 * Adds a third draggable, Obj, to the pair handled by PairTradeLevel. It has no target, so a
 * release sends it back and plays the fail sound. It shares the base's drag parent ParentObj_2 but
 * goes home under ParentItem2.
 */
#include "levels/Level_215.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_215);

void Level_215::Reflect(fw::Reflector& r) {
    PairTradeLevel::Reflect(r);
    r.field("Obj", Obj);
    r.field("ParentItem2", ParentItem2);
    r.handler("DragObj", &Level_215::DragObj);
    r.handler("EndDragObj", &Level_215::EndDragObj);
}

void Level_215::Validate(fw::ValidationReport& report) const {
    PairTradeLevel::Validate(report);
    idiom::Need(report, {{"Obj", &Obj},
                       {"ParentItem2", &ParentItem2}});
}

void Level_215::Start() {
    PairTradeLevel::Start();
    v3 = idiom::DefaultPosition(Obj);
}

void Level_215::DragObj() {
    // boolItem belongs to the base; once it is set, the decoy stops responding too.
    if (boolItem) return;
    idiom::FollowUnder(Obj, ParentObj_2);
}

// The decoy takes its place back first, then goes home under its own parent.
void Level_215::EndDragObj() {
    if (boolItem) return;
    idiom::SnapBack(Obj, v3);
    idiom::GoHome(Obj, ParentItem2);
    idiom::PlayFail();
}

}  // namespace game
