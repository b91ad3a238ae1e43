/*
 * Waits for a downward swipe to swap the two blanket nodes and run the win check, while the fan
 * can be dragged as a decoy. Update sets both flags at the swipe: checkWin stops its own polling,
 * and _boolItem stops the fan's handlers.
 */
#include "levels/Level_42.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_42);

void Level_42::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Blanket1", Blanket1);
    r.field("Blanket2", Blanket2);
    r.field("Fan", Fan);
    r.handler("DargItem", &Level_42::DargItem);
    r.handler("EndDarg", &Level_42::EndDarg);
}

void Level_42::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Blanket1", &Blanket1},
                       {"Blanket2", &Blanket2},
                       {"Fan", &Fan}});
}

void Level_42::Start() {
    v = idiom::DefaultPosition(Fan);
    _boolItem = false;
    checkWin = false;
}

void Level_42::Update() {
    // The downward swipe stays raised once seen; checkWin keeps the reaction to one.
    if (checkWin || !idiom::Live(this) || !idiom::Consume(Swipes::swipeD, false)) return;
    checkWin = true;
    _boolItem = true;
    idiom::Replace(Blanket1, Blanket2);
    HideHint();
    idiom::WinCheck();
}

void Level_42::DargItem() {
    if (_boolItem) return;
    idiom::Follow(Fan);
}

// A release after the swipe returns early, so a fan held at that moment is not sent home from
// here.
void Level_42::EndDarg() {
    if (_boolItem) return;
    idiom::Miss(Fan, v);
}

}  // namespace game
