#include "levels/Level_47.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_47);

void Level_47::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("ObjTap", ObjTap);
    r.handler("Tap", &Level_47::Tap);
}

void Level_47::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ObjTap", &ObjTap}});
}

void Level_47::Tap() {
    ++k;
    HideHint();
    script::PlayTap();
    script::Shake(ObjTap, static_cast<float>(k));
    if (k == kTaps) idiom::WinCheck();
}

}  // namespace game
