/*
 * The handle moves through slide_, and the door is given its place after each move. Releasing near
 * the target runs the win check; elsewhere both go back and the sound is made ready for another
 * gesture.
 */
#include "levels/Level_79.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_79);

void Level_79::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("door", door);
    r.field("offsetWin", offsetWin);
    r.handler("Drag", &Level_79::Drag);
    r.handler("EndDrag", &Level_79::EndDrag);
}

void Level_79::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}, {"door", &door}});
}

void Level_79::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    audioSource = idiom::LevelAudio(this);
    isPlaySound = false;
}

void Level_79::Drag() {
    // Drag can run many times in one gesture, so the flag lets the sound start only once.
    if (!isPlaySound) {
        idiom::PlayLevelAudio(audioSource, true);
        isPlaySound = true;
    }
    slide_.Drag(objDrag);
    // This has to follow the slide step, or the door would copy the handle's previous place.
    idiom::Carry(door, objDrag);
}

void Level_79::EndDrag() {
    slide_.End();
    if (idiom::Dropped(objDrag, target, offsetWin)) {
        idiom::WinCheck();
        return;
    }
    idiom::Miss(objDrag, posDefault);
    idiom::Carry(door, objDrag);
    isPlaySound = false;
    audioSource = idiom::LevelAudio(this);
}

}  // namespace game
