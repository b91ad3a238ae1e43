#include "levels/Level_262.h"

#include "early_levels/Lv30_Swipe.h"
#include "levels/LevelScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_262);

void Level_262::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
}

void Level_262::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1}});
}

void Level_262::Start() {
    _boolItem = false;
    audioSource = script::LevelAudio(this);
}

void Level_262::FixedUpdate() {
    if (_boolItem || !script::Live(this)) return;
    fw::Node* link = script::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    Lv30_Swipe::swipe = false;
    script::Replace(Cord, Cord1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
