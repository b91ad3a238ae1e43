/*
 * A drag-to-target level with a side sound. EndDrag hands Item and Item1 to ItemSuccess or misses
 * back to v, while TapBell leaves the win state alone. One flag, boolItem, gates all three
 * handlers.
 */
#include "levels/Level_182.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_182);

void Level_182::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Bell", Bell);
    r.handler("DragItem", &Level_182::DragItem);
    r.handler("EndDrag", &Level_182::EndDrag);
    r.handler("TapBell", &Level_182::TapBell);
}

void Level_182::Validate(fw::ValidationReport& report) const {
    // Bell is not in this list, so an unset clip goes unreported here.
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
}

void Level_182::Start() {
    v = idiom::DefaultPosition(Item);
    // TapBell plays through this source, so it is fetched before any tap.
    audioSource = idiom::LevelAudio(this);
    boolItem = false;
}

void Level_182::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_182::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, kRadius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

void Level_182::TapBell() {
    if (boolItem) return;
    idiom::PlayLevelAudio(audioSource, Bell);
}

}  // namespace game
