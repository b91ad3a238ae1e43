#include "levels/Level_89.h"

#include "early_levels/Lv30_Swipe.h"
#include "levels/LevelScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_89);

void Level_89::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Spider", Spider);
    r.field("Spider1", Spider1);
}

void Level_89::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Spider", &Spider},
                       {"Spider1", &Spider1}});
}

void Level_89::Start() {
    _boolItem = false;
    audioSource = script::LevelAudio(this);
}

void Level_89::FixedUpdate() {
    if (_boolItem || !script::Live(this)) return;
    fw::Node* link = script::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    Lv30_Swipe::swipe = false;
    script::Replace(Spider, Spider1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
