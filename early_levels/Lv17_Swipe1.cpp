/*
 * Clears swipeL before turning, because the middle page reads that flag too and would turn on to
 * its I2.
 */
#include "early_levels/Lv17_Swipe1.h"

#include "behaviours/Swipes.h"
#include "early_levels/Lv17_Hint.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv17_Swipe1);

void Lv17_Swipe1::React() {
    if (!Swipes::swipeL) return;
    Swipes::swipeL = false;
    Lv17_Hint::_boolHint = false;
    TurnTo(I1.get());
}

}  // namespace game
