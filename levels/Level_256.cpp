/*
 * Two taps share isWin. TapDog swaps the dog's pictures and reports a step; OnUpdate then sets
 * isWin and wins, after which both taps return early. TapDoor only toggles isOpenDoor and shows
 * the matching picture.
 */
#include "levels/Level_256.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_256);

Level_256::Level_256() { isOpenDoor = true; }

void Level_256::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("dogBefore", dogBefore);
    r.field("dogAfter", dogAfter);
    r.field("doorOpen", doorOpen);
    r.field("doorClose", doorClose);
    r.field("audioClip", audioClip);
    r.handler("TapDog", &Level_256::TapDog);
    r.handler("TapDoor", &Level_256::TapDoor);
}

void Level_256::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"dogBefore", &dogBefore},
                       {"dogAfter", &dogAfter},
                       {"doorOpen", &doorOpen},
                       {"doorClose", &doorClose}});
}

void Level_256::OnUpdate() {
    Level::OnUpdate();
    // Set here and not in TapDog, so a step report closes the taps whoever sent it.
    isWin = true;
    DOWin();
}

void Level_256::TapDog() {
    if (isWin) return;
    HideHint();
    idiom::Replace(dogBefore, dogAfter);
    idiom::Report(this);
}

void Level_256::TapDoor() {
    if (isWin) return;
    idiom::PlayClip(audioClip);
    // Flipped first, so the test below reads the new state: from true, the first tap gives false
    // and shows doorClose.
    isOpenDoor = !isOpenDoor;
    // One picture of the door at a time.
    if (isOpenDoor) idiom::Replace(doorClose, doorOpen);
    else idiom::Replace(doorOpen, doorClose);
}

}  // namespace game
