/*
 * Waits for a downward swipe, which swaps Blank for Blank1 and runs the win check, while taps
 * toggle two doors that have no part in the win. Both paths share boolItem: Update sets it on the
 * swipe, and the tap handlers then ignore further taps.
 */
#include "levels/Level_67.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_67);

void Level_67::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Blank", Blank);
    r.field("Blank1", Blank1);
    r.field("CabinetWingRight", CabinetWingRight);
    r.field("CabinetWingRight1", CabinetWingRight1);
    r.field("CabinetWingLeft", CabinetWingLeft);
    r.field("CabinetWingLeft1", CabinetWingLeft1);
    r.field("audioClip", audioClip);
    r.handler("TapCabinetRight", &Level_67::TapCabinetRight);
    r.handler("TapCabinetLeft", &Level_67::TapCabinetLeft);
}

void Level_67::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Blank", &Blank},
                       {"Blank1", &Blank1},
                       {"CabinetWingRight", &CabinetWingRight},
                       {"CabinetWingRight1", &CabinetWingRight1},
                       {"CabinetWingLeft", &CabinetWingLeft},
                       {"CabinetWingLeft1", &CabinetWingLeft1}});
}

void Level_67::Start() {
    boolItem = false;
    isRightOpen = isLeftOpen = false;
}

void Level_67::Update() {
    // Consume comes last, so the swipe flag is left untouched while the level is done or not live.
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeD)) return;
    boolItem = true;
    idiom::Replace(Blank, Blank1);
    HideHint();
    idiom::WinCheck();
}

// Flips the caller's flag through the reference, then shows the node for the new state: the first
// tap turns false into true and replaces closed with opened, the second reverses it. Flag and
// visible node must agree at the start; Start clears both flags, which fits a template that shows
// the closed doors.
void Level_67::Toggle(bool& open, fw::Node* closed, fw::Node* opened) {
    open = !open;
    if (open)
        idiom::Replace(closed, opened);
    else
        idiom::Replace(opened, closed);
    idiom::PlayClip(audioClip);
}

void Level_67::TapCabinetRight() {
    if (boolItem) return;
    Toggle(isRightOpen, CabinetWingRight, CabinetWingRight1);
}

void Level_67::TapCabinetLeft() {
    if (boolItem) return;
    Toggle(isLeftOpen, CabinetWingLeft, CabinetWingLeft1);
}

}  // namespace game
