/*
 * Wins when the item is dropped far enough from Pos, and offers a tap that just plays a clip and
 * shakes Obj. Start saves the home position that EndDrag passes to Miss.
 */
#include "levels/Level_295.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_295);

void Level_295::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Obj", Obj);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_295::DragItem);
    r.handler("EndDrag", &Level_295::EndDrag);
    r.handler("TapItem", &Level_295::TapItem);
}

void Level_295::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}, {"Obj", &Obj}});
}

void Level_295::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_295::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_295::EndDrag() {
    if (boolItem) return;
    // With Drop::Away a drop still near Pos fails, so a short nudge sends the sheep to Miss.
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

void Level_295::TapItem() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    // Nothing is counted, so honking can be repeated freely until the level is solved.
    idiom::Shake(Obj, kShake);
}

}  // namespace game
