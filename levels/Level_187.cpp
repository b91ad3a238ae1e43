/*
 * A cutting level polled in FixedUpdate, which needs a link under the pointer and the shared
 * Lv30_Swipe flag set in the same step. Taps only play a clip and shake Sum. Once _boolItem is
 * set, both paths stop.
 */
#include "levels/Level_187.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_187);

void Level_187::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Sum", Sum);
    r.field("basket", basket);
    r.handler("TapItem", &Level_187::TapItem);
}

void Level_187::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Sum", &Sum}});
}

void Level_187::Start() {
    _boolItem = false;
    k = 0;
    audioSource = idiom::LevelAudio(this);
}

void Level_187::FixedUpdate() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    // The flag belongs to another class and outlives this cut, so it is used up here.
    Lv30_Swipe::swipe = false;
    idiom::Replace(Cord, Cord1);
    HideHint();
    idiom::WinCheck();
}

void Level_187::TapItem() {
    if (_boolItem) return;
    idiom::PlayClip(basket);
    ++k;
    // Already raised above, k is 1 on the first tap.
    idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.5f, 1.8f}));
}

}  // namespace game
