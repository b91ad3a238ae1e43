/*
 * Gives the decoys of DecoyItemDropLevel a home parent of their own, ParentItem2, which is
 * reflected, required by validation and handed to the base through DecoyHome.
 */
#include "levels/Level_213.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_213);

void Level_213::Reflect(fw::Reflector& r) {
    DecoyItemDropLevel::Reflect(r);
    r.field("ParentItem2", ParentItem2);
}

void Level_213::Validate(fw::ValidationReport& report) const {
    DecoyItemDropLevel::Validate(report);
    idiom::Need(report, {{"ParentItem2", &ParentItem2}});
}

fw::Node* Level_213::DecoyHome() const { return ParentItem2.get(); }

}  // namespace game
