#include "levels/Level_154.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_154);

void Level_154::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
}

void Level_154::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}});
}

void Level_154::OnUpdate() {
    Level::OnUpdate();
    script::Hide(before);
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
