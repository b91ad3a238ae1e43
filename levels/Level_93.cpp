/*
 * The base class takes the swipe direction from the constructor; this level overrides Turn to
 * reveal the ghost along with the turned torch.
 */
#include "levels/Level_93.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_93);

void Level_93::Reflect(fw::Reflector& r) {
    SwipeTurnLevel::Reflect(r);
    r.field("Ghost", Ghost);
}

void Level_93::Validate(fw::ValidationReport& report) const {
    // Keeps the base class's own checks in the report.
    SwipeTurnLevel::Validate(report);
    idiom::Need(report, {{"Ghost", &Ghost}});
}

void Level_93::Turn() {
    idiom::Hide(Flashlight);
    idiom::ShowAll({Flashlight1, Ghost});
}

}  // namespace game
