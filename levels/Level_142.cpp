#include "levels/Level_142.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_142);

void Level_142::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
}

void Level_142::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}});
}

void Level_142::OnUpdate() {
    Level::OnUpdate();
    script::Hide(before);
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
