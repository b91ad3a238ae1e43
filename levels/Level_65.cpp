/*
 * Polls in FixedUpdate until two things hold at once: a link node is under the pointer and the
 * shared Lv30_Swipe::swipe flag is raised. The link is then destroyed, Cord1 gives way to Cord2
 * and the win check runs.
 */
#include "levels/Level_65.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_65);

void Level_65::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
}

void Level_65::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord1", &Cord1},
                       {"Cord2", &Cord2}});
}

void Level_65::Start() {
    _boolItem = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_65::FixedUpdate() {
    // Once the cut is made this returns early, so a flag that is still raised cannot trigger a
    // second cut.
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    // The slide flag is left raised after the cut; the done flag ends the polling.
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    idiom::Replace(Cord1, Cord2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
