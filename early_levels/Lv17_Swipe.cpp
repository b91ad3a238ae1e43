/*
 * Answers the shared swipe flags: React takes one down, sets the hint's step flag and turns to the
 * matching page, I1 for right, I2 for left.
 */
#include "early_levels/Lv17_Swipe.h"

#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "early_levels/Lv17_Hint.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv17_Swipe);

void Lv17_Swipe::Reflect(fw::Reflector& r) {
    Lv17_Page::Reflect(r);
    r.field("I2", I2);
}

void Lv17_Swipe::Validate(fw::ValidationReport& report) const {
    Lv17_Page::Validate(report);
    idiom::Need(report, {{"I2", &I2}});
}

void Lv17_Swipe::React() {
    if (Swipes::swipeR) {
        // Taken down before the turn, so a later React does not answer the same swipe again.
        Swipes::swipeR = false;
        Lv17_Hint::_boolHint = true;
        TurnTo(I1.get());
    }
    if (Swipes::swipeL) {
        Swipes::swipeL = false;
        Lv17_Hint::_boolHint = false;
        TurnTo(I2.get());
    }
}

}  // namespace game
