/*
 * Clears swipeR before turning back; left up, it would carry the middle page on to its I1.
 */
#include "early_levels/Lv17_Swipe2.h"

#include "behaviours/Swipes.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv17_Swipe2);

void Lv17_Swipe2::React() {
    if (!Swipes::swipeR) return;
    Swipes::swipeR = false;
    TurnTo(I1.get());
}

}  // namespace game
