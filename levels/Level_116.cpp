#include "levels/Level_116.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_116);

void Level_116::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Flashlight", Flashlight);
    r.field("Flashlight1", Flashlight1);
}

void Level_116::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Flashlight", &Flashlight},
                       {"Flashlight1", &Flashlight1}});
}

void Level_116::Start() { boolItem = false; }

void Level_116::Update() {
    if (boolItem || !script::Live(this) || !script::Consume(Swipes::swipeR)) return;
    boolItem = true;
    script::Replace(Flashlight, Flashlight1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
