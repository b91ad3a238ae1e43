/*
 * Combines a drag that wins with an optional tap that changes the scene and the hint. Start saves
 * the flag's home for a missed drop. The drag and the tap are independent of each other until
 * boolItem is set, after which neither answers.
 */
#include "levels/Level_289.h"

#include "idioms/Idioms.h"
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
    idiom::Follow(Item);
}

void Level_289::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, kRadius))
        idiom::ItemSuccess(this, boolItem, {Item, nc}, {Item1});
    else
        idiom::Miss(Item, v);
}

void Level_289::TapItem() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    // No win check follows, and boolItem stays false, so the flag can be planted before or without
    // this tap.
    idiom::Replace(Obj, Obj1);
    idiom::Replace(Hint, Hint1);
}

}  // namespace game
