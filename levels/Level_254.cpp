/*
 * One tap drives the level: TapCloud starts a shake, its end shows two nodes and reports, and
 * OnUpdate answers the report with the win.
 */
#include "levels/Level_254.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_254);

void Level_254::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("lighting", lighting);
    r.field("rain", rain);
    r.handler("TapCloud", &Level_254::TapCloud);
}

void Level_254::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"lighting", &lighting},
                       {"rain", &rain}});
}

void Level_254::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

void Level_254::TapCloud(fw::Node* node) {
    if (isWin || !node) return;
    // Set before the shake, not at its end, so a tap during the rocking can't start a second one.
    isWin = true;
    HideHint();
    idiom::Shake(node, kShake)->OnComplete([this] {
        idiom::ShowAll({lighting, rain});
        idiom::Report(this);
    });
}

}  // namespace game
