#include "levels/Level_158.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_158);

void Level_158::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
}

void Level_158::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}});
}

void Level_158::OnUpdate() {
    Level::OnUpdate();
    script::Hide(before);
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
