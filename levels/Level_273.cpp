#include "levels/Level_273.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_273);

void Level_273::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
}

void Level_273::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}, {"after", &after}});
}

void Level_273::OnUpdate() {
    Level::OnUpdate();
    script::Replace(before, after);
    if (script::Live(this)) DOWin();
}

}  // namespace game
