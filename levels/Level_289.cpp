/*
 * A drag solves the level and a tap only changes the picture. EndDrag tests the drop of Item
 * against Pos and hands boolItem to ItemSuccess; TapItem swaps the Obj and Hint pairs without
 * touching that flag. Start stores the home position that a miss returns Item to.
 */
#include "levels/Level_289.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_289);

void Level_289::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("nc", nc);
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Hint", Hint);
    r.field("Hint1", Hint1);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_289::DragItem);
    r.handler("EndDrag", &Level_289::EndDrag);
    r.handler("TapItem", &Level_289::TapItem);
}

void Level_289::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"nc", &nc},
                       {"Obj", &Obj},
                       {"Obj1", &Obj1},
                       {"Hint", &Hint},
                       {"Hint1", &Hint1}});
}

void Level_289::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_289::DragItem() {
    if (boolItem) return;
    script::Follow(Item);
}

void Level_289::EndDrag() {
    if (boolItem) return;
    if (script::Dropped(Item, Pos, kRadius))
        script::ItemSuccess(this, boolItem, {Item, nc}, {Item1});
    else
        script::Miss(Item, v);
}

void Level_289::TapItem() {
    if (boolItem) return;
    script::PlayClip(audioClip);
    // The tap keeps no flag of its own: each one before the solution plays the clip and asks for
    // both swaps again, and the drop test does not depend on it.
    script::Replace(Obj, Obj1);
    script::Replace(Hint, Hint1);
}

}  // namespace game
