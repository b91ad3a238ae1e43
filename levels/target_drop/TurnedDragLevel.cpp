/*
 * Supplies derived levels with the template's drag settings and objDrag's starting position.
 */
#include "levels/target_drop/TurnedDragLevel.h"

#include "idioms/Idioms.h"

namespace game {

void TurnedDragLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offset", offset);
    r.field("rotationZ", rotationZ);
    r.field("isPosVZero", isPosVZero);
}

void TurnedDragLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
}

// Overrides call this first, since their release handlers send objDrag back to posDefault.
void TurnedDragLevel::Start() { posDefault = idiom::DefaultPosition(objDrag); }

}  // namespace game
