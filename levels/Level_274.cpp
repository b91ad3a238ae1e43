#include "levels/Level_274.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_274);

void Level_274::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
}

void Level_274::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}, {"after", &after}});
}

void Level_274::OnUpdate() {
    Level::OnUpdate();
    script::Replace(before, after);
    if (script::Live(this)) DOWin();
}

}  // namespace game
