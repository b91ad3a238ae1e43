#include "levels/Level_85.h"

#include "early_levels/Lv30_Swipe.h"
#include "levels/LevelScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_85);

void Level_85::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Pape", Pape);
    r.field("Pape1", Pape1);
}

void Level_85::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Pape", &Pape},
                       {"Pape1", &Pape1}});
}

void Level_85::Start() {
    _boolItem = false;
    audioSource = script::LevelAudio(this);
}

void Level_85::FixedUpdate() {
    if (_boolItem || !script::Live(this)) return;
    fw::Node* link = script::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    Lv30_Swipe::swipe = false;
    script::Replace(Pape, Pape1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
