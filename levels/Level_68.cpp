/*
 * Handles one real drag, one decoy drag and a tap that is only for show. Releasing Sock near Pos
 * passes the swap to Sock1 on to ItemSuccess, and any other release sends it back to the position
 * stored by Start. The handlers all stop responding once boolItem is set.
 */
#include "levels/Level_68.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_68);

namespace {
constexpr float kClockShake = 8;
constexpr int kClockShakeLoops = 5;
}  // namespace

void Level_68::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sock", Sock);
    r.field("Pos", Pos);
    r.field("Sock1", Sock1);
    r.field("Cactus", Cactus);
    r.field("ParentCactus", ParentCactus);
    r.field("ParentCactus1", ParentCactus1);
    r.field("Clock", Clock);
    r.field("tapClock", tapClock);
    r.handler("DragItem", &Level_68::DragItem);
    r.handler("EndDrag", &Level_68::EndDrag);
    r.handler("DragCactus", &Level_68::DragCactus);
    r.handler("EndDragCactus", &Level_68::EndDragCactus);
    r.handler("Tap_Clock", &Level_68::Tap_Clock);
}

void Level_68::Validate(fw::ValidationReport& report) const {
    // tapClock is not in this list, so a missing clip is not reported here.
    idiom::Need(report, {{"Sock", &Sock},
                       {"Pos", &Pos},
                       {"Sock1", &Sock1},
                       {"Cactus", &Cactus},
                       {"ParentCactus", &ParentCactus},
                       {"ParentCactus1", &ParentCactus1},
                       {"Clock", &Clock}});
}

void Level_68::Start() {
    // Both positions must be read before a drag moves the nodes, because a miss sends them back to
    // these values.
    v = idiom::DefaultPosition(Sock);
    v1 = idiom::DefaultPosition(Cactus);
    audioSource = idiom::LevelAudio(this);
    boolItem = false;
}

void Level_68::DragItem() {
    if (boolItem) return;
    idiom::Follow(Sock);
}

void Level_68::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Sock, Pos, idiom::kDropRadius))
        idiom::ItemSuccess(this, boolItem, {Sock}, {Sock1});
    else
        idiom::Miss(Sock, v);
}

void Level_68::DragCactus() {
    if (boolItem) return;
    idiom::FollowUnder(Cactus, ParentCactus);
}

void Level_68::EndDragCactus() {
    if (boolItem) return;
    // There is no drop test, so the cactus misses wherever it lands. It returns to v1 under
    // ParentCactus1, which undoes the move to ParentCactus made while dragging.
    idiom::MissHome(Cactus, ParentCactus1, v1);
}

void Level_68::Tap_Clock() {
    if (boolItem) return;
    // Changes no puzzle state, so the clock can be tapped repeatedly until the sock is placed.
    idiom::PlayLevelAudio(audioSource, tapClock);
    idiom::Shake(Clock, kClockShake, kClockShakeLoops);
}

}  // namespace game
