#include "levels/Level_161.h"

#include "early_levels/Lv30_Swipe.h"
#include "levels/LevelScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_161);

void Level_161::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
}

void Level_161::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1}});
}

void Level_161::Start() {
    _boolItem = false;
    audioSource = script::LevelAudio(this);
}

void Level_161::FixedUpdate() {
    if (_boolItem || !script::Live(this)) return;
    fw::Node* link = script::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    Lv30_Swipe::swipe = false;
    script::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
