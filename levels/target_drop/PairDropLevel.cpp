/*
 * Reads two dragged nodes and their targets from the template, requires all four, and records both
 * starting positions at Start.
 */
#include "levels/target_drop/PairDropLevel.h"

#include "idioms/Idioms.h"

namespace game {

void PairDropLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target1", target1);
    r.field("target2", target2);
}

void PairDropLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target1", &target1},
                       {"target2", &target2}});
}

// An override must call this before either node moves, or the recorded positions are not the
// resting ones.
void PairDropLevel::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
}

}  // namespace game
