/*
 * Reveals one item for each tapped floor and wins when all three are showing. The items' own
 * active state is the only record of progress, so the floors can be tapped in any order.
 */
#include "levels/Level_162.h"

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_162);

void Level_162::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("I1", I1);
    r.field("I2", I2);
    r.field("I3", I3);
    r.field("Pos1", Pos1);
    r.field("Pos2", Pos2);
    r.field("Pos3", Pos3);
    r.field("audioClip", audioClip);
    r.handler("TapFloor1", &Level_162::TapFloor1);
    r.handler("TapFloor2", &Level_162::TapFloor2);
    r.handler("TapFloor3", &Level_162::TapFloor3);
}

void Level_162::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"I1", &I1},
                       {"I2", &I2},
                       {"I3", &I3},
                       {"Pos1", &Pos1},
                       {"Pos2", &Pos2},
                       {"Pos3", &Pos3}});
}

// Each floor passes its own item and the next floor's position, in a ring: 1 to 2, 2 to 3, 3 to 1.
void Level_162::TapFloor1() { Floor(I1, Pos2); }

void Level_162::TapFloor2() { Floor(I2, Pos3); }

void Level_162::TapFloor3() { Floor(I3, Pos1); }

void Level_162::Floor(fw::Node* find, fw::Node* nextPos) {
    idiom::PlayClip(audioClip);
    // A repeated tap gets its sound but does not move the hint or check for the win again.
    if (!find || find->ActiveSelf()) return;
    if (hint && nextPos) hint->SetPosition(nextPos->Position());
    idiom::Show(find);
    // Tested after Show, so the item just revealed counts.
    if (I1->ActiveSelf() && I2->ActiveSelf() && I3->ActiveSelf()) {
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
