/*
 * Moves Item with the finger and judges its release by distance from Pos. Start records v, the
 * place a failed drop returns to, and boolItem closes both handlers once it is true.
 */
#include "levels/Level_160.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_160);

void Level_160::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.handler("DragItem", &Level_160::DragItem);
    r.handler("EndDrag", &Level_160::EndDrag);
}

void Level_160::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}});
}

void Level_160::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_160::DragItem() {
    if (boolItem) return;
    script::Follow(Item);
}

// Far enough from its place the cloud stays where it was dropped.
void Level_160::EndDrag() {
    if (boolItem) return;
    // EndDrag does not set boolItem itself: the flag is handed to ItemSuccess, and the guards rely
    // on it turning true there.
    if (script::Dropped(Item, Pos, script::kDropRadius, script::Drop::Away))
        script::ItemSuccess(this, boolItem, {}, {});
    else
        script::Miss(Item, v);
}

}  // namespace game
