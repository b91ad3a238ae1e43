/*
 * Two taps switch the door between its pictures and keep boolDoor in step, where true means shut.
 * EndDrag reads that flag, so the drop succeeds only while the door is open. Once boolItem is set,
 * neither the drag nor the door responds.
 */
#include "levels/Level_92.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_92);

void Level_92::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("ParentMC", ParentMC);
    r.field("Pos", Pos);
    r.field("Parent", Parent);
    r.field("Parent1", Parent1);
    r.field("DoorOpen", DoorOpen);
    r.field("DoorClose", DoorClose);
    r.field("audioClip", audioClip);
    // The template supplies the starting state and Start leaves it alone, so it must agree with
    // the door picture that is visible at first.
    r.field("boolDoor", boolDoor);
    r.handler("DragItem", &Level_92::DragItem);
    r.handler("EndDrag", &Level_92::EndDrag);
    r.handler("TapDoorClose", &Level_92::TapDoorClose);
    r.handler("TapDoorOpen", &Level_92::TapDoorOpen);
}

void Level_92::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ParentMC", &ParentMC},
                       {"Pos", &Pos},
                       {"Parent", &Parent},
                       {"Parent1", &Parent1},
                       {"DoorOpen", &DoorOpen},
                       {"DoorClose", &DoorClose}});
}

void Level_92::Start() {
    v = idiom::DefaultPosition(ParentMC);
    boolItem = false;
}

void Level_92::DragItem() {
    if (boolItem) return;
    idiom::Follow(ParentMC);
}

void Level_92::EndDrag() {
    if (boolItem) return;
    // A shut door makes every release a miss, even one right at Pos. With the door open, a release
    // 0.8 away is within kRadius and succeeds.
    if (!boolDoor && idiom::Dropped(ParentMC, Pos, kRadius))
        idiom::ItemSuccess(this, boolItem, {Parent}, {Parent1});
    else
        idiom::Miss(ParentMC, v);
}

// The shut door was tapped: it swings open.
void Level_92::TapDoorClose() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    // The flag and the two pictures have to change together, or the drop test would contradict
    // what the player sees.
    boolDoor = false;
    idiom::Show(DoorOpen);
    idiom::Hide(DoorClose);
}

// The open door was tapped: it shuts again.
void Level_92::TapDoorOpen() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    boolDoor = true;
    idiom::Hide(DoorOpen);
    idiom::Show(DoorClose);
}

}  // namespace game
