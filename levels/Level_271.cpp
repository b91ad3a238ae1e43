#include "levels/Level_271.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_271);

void Level_271::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
}

void Level_271::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}, {"after", &after}});
}

void Level_271::OnUpdate() {
    Level::OnUpdate();
    script::Replace(before, after);
    if (script::Live(this)) DOWin();
}

}  // namespace game
