/*
 * Reuses the inherited drag and drop and overrides only what happens when the pair meets: Trade
 * hides both paintings and shows Obj1 and Obj2 in their place.
 */
#include "levels/Level_200.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_200);

void Level_200::Reflect(fw::Reflector& r) {
    PaintingSwapLevel::Reflect(r);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
}

void Level_200::Validate(fw::ValidationReport& report) const {
    PaintingSwapLevel::Validate(report);
    idiom::Need(report, {{"Obj1", &Obj1},
                       {"Obj2", &Obj2}});
}

void Level_200::Trade() {
    idiom::HideAll({Paint1, Paint2});
    idiom::ShowAll({Obj1, Obj2});
}

}  // namespace game
