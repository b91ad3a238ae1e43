#include "levels/Level_149.h"

#include "behaviours/Swipes.h"
#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_149);

void Level_149::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
}

void Level_149::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1}});
}

void Level_149::Start() { boolItem = false; }

void Level_149::Update() {
    // The flag is cleared whenever it is seen, also once the level is solved.
    if (!script::Live(this) || !script::Consume(Swipes::swipeL) || boolItem) return;
    boolItem = true;
    script::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
