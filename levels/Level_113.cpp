#include "levels/Level_113.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_113);

void Level_113::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Flashlight", Flashlight);
    r.field("Flashlight1", Flashlight1);
}

void Level_113::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Flashlight", &Flashlight},
                       {"Flashlight1", &Flashlight1}});
}

void Level_113::Start() { boolItem = false; }

void Level_113::Update() {
    if (boolItem || !script::Live(this) || !script::Consume(Swipes::swipeL)) return;
    boolItem = true;
    script::Replace(Flashlight, Flashlight1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
