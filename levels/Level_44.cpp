/*
 * Polls in the physics step for a slide across the link node, then swaps the hanging buoy and its
 * rope for the floating one. Start clears the done flag, which FixedUpdate sets on the cut and
 * tests first on each later step.
 */
#include "levels/Level_44.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_44);

void Level_44::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("WaterFloat1", WaterFloat1);
    r.field("WaterFloat2", WaterFloat2);
    r.field("WaterFloat3", WaterFloat3);
}

void Level_44::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"WaterFloat1", &WaterFloat1},
                       {"WaterFloat2", &WaterFloat2},
                       {"WaterFloat3", &WaterFloat3}});
}

void Level_44::Start() {
    _boolItem = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_44::FixedUpdate() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    // The slide flag is left raised after the cut; the done flag ends the polling.
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    // Raised before the win check, so the swap below happens once.
    _boolItem = true;
    idiom::HideAll({WaterFloat1, WaterFloat3});
    idiom::Show(WaterFloat2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
