#include "levels/Level_93.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_93);

void Level_93::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Flashlight", Flashlight);
    r.field("Flashlight1", Flashlight1);
    r.field("Ghost", Ghost);
}

void Level_93::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Flashlight", &Flashlight},
                       {"Flashlight1", &Flashlight1},
                       {"Ghost", &Ghost}});
}

void Level_93::Start() { boolItem = false; }

void Level_93::Update() {
    if (boolItem || !script::Live(this) || !script::Consume(Swipes::swipeU)) return;
    boolItem = true;
    script::Hide(Flashlight);
    script::ShowAll({Flashlight1, Ghost});
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
