/*
 * Counts taps in one handler: the third starts the win at once and leaves the picture swap to a
 * routine that ends later.
 */
#include "levels/Level_95.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_95);

void Level_95::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Book", Book);
    r.field("Book1", Book1);
    r.field("ButtonBook", ButtonBook);
    r.handler("TapItem", &Level_95::TapItem);
}

void Level_95::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Book", &Book},
                       {"Book1", &Book1},
                       {"ButtonBook", &ButtonBook}});
}

void Level_95::TapItem() {
    // A fourth tap makes k 4, which matches neither branch, so the win steps cannot run twice.
    ++k;
    if (k < 3) {
        idiom::Shake(Book, idiom::Escalate(k, {1, 1.2f}));
    } else if (k == 3) {
        idiom::Shake(Book, 1.5f);
        idiom::Hide(ButtonBook);
        StartRoutine(DelayLadder());
        HideHint();
        idiom::WinCheck();
    }
}

fw::Routine Level_95::DelayLadder() {
    // The wait suspends only this routine, so TapItem has already run the win check when the swap
    // happens.
    co_await fw::WaitSeconds(kLadderDelay);
    idiom::Replace(Book, Book1);
}

}  // namespace game
