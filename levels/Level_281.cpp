/*
 * The level is solved by dragging away rather than onto something. DragItem follows the pointer,
 * EndDrag decides between success and the return to v, and both handlers do nothing once boolItem
 * is set.
 */
#include "levels/Level_281.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_281);

void Level_281::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.handler("DragItem", &Level_281::DragItem);
    r.handler("EndDrag", &Level_281::EndDrag);
}

void Level_281::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Obj", &Obj}, {"Obj1", &Obj1}});
}

void Level_281::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_281::DragItem() {
    if (boolItem) return;
    script::Follow(Item);
}

// Far enough off the cage the cover stays where it was dropped.
void Level_281::EndDrag() {
    if (boolItem) return;
    // Drop::Away turns the test round: success means Item was let go outside kDropRadius of Pos,
    // and a drop too close sends it home to v.
    if (script::Dropped(Item, Pos, script::kDropRadius, script::Drop::Away))
        script::ItemSuccess(this, boolItem, {Obj}, {Obj1});
    else
        script::Miss(Item, v);
}

}  // namespace game
