/*
 * Polls in FixedUpdate for a link node under the pointer while the shared slide flag is raised. It
 * then destroys the link, hides Cord, shows Cord1 and Cord2 together and runs the win check, once
 * per level because of _boolItem.
 */
#include "levels/Level_70.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_70);

void Level_70::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
}

void Level_70::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Cord2", &Cord2}});
}

void Level_70::Start() {
    _boolItem = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_70::FixedUpdate() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    // The flag is static and shared, so it is lowered here to keep this slide from being seen by
    // whatever polls it next.
    Lv30_Swipe::swipe = false;
    idiom::Hide(Cord);
    idiom::ShowAll({Cord1, Cord2});
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
