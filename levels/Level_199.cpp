/*
 * Three tap handlers feed one shared routine, differing only in the node they ask it to show. Any
 * choice wins, so there is no wrong ball and no miss path.
 */
#include "levels/Level_199.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_199);

void Level_199::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Ball", Ball);
    r.field("Ball1", Ball1);
    r.field("Ball2", Ball2);
    r.field("Ball3", Ball3);
    r.handler("TapBall1", &Level_199::TapBall1);
    r.handler("TapBall2", &Level_199::TapBall2);
    r.handler("TapBall3", &Level_199::TapBall3);
}

void Level_199::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Ball", &Ball},
                       {"Ball1", &Ball1},
                       {"Ball2", &Ball2},
                       {"Ball3", &Ball3}});
}

void Level_199::TapBall1() { Chosen(Ball1); }

void Level_199::TapBall2() { Chosen(Ball2); }

void Level_199::TapBall3() { Chosen(Ball3); }

// done is what keeps a second tap from swapping in another ball and calling WinCheck again. No
// Start resets it here; it begins as false in the class.
void Level_199::Chosen(fw::Node* shown) {
    if (done) return;
    idiom::Replace(Ball, shown);
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
