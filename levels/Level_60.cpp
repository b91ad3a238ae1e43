#include "levels/Level_60.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_60);

void Level_60::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("ObjTap", ObjTap);
    r.field("btn", btn);
    r.handler("Tap", &Level_60::Tap);
}

void Level_60::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ObjTap", &ObjTap},
                       {"btn", &btn}});
}

void Level_60::Tap() {
    ++k;
    HideHint();
    script::PlayTap();
    script::Shake(ObjTap, static_cast<float>(k));
    if (k == kTaps) {
        script::SetButton(btn, false);
        idiom::WinCheck();
    }
}

}  // namespace game
