/*
 * Moves the apple between two parents: ParentItem while it is dragged, Sum once it is released. A
 * release near Pos wins and any other is a miss. Taps on the tree run beside this, touching only k
 * and the shake, until boolItem stops all three handlers.
 */
#include "levels/Level_195.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_195);

void Level_195::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("Sum", Sum);
    r.field("basket", basket);
    r.handler("DragItem", &Level_195::DragItem);
    r.handler("EndDragItem", &Level_195::EndDragItem);
    r.handler("TapItem", &Level_195::TapItem);
}

void Level_195::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"Sum", &Sum}});
}

void Level_195::Start() {
    v = idiom::DefaultPosition(Item);
    k = 0;
    boolItem = false;
}

void Level_195::DragItem() {
    if (boolItem) return;
    idiom::FollowUnder(Item, ParentItem);
}

void Level_195::EndDragItem() {
    if (boolItem) return;
    // Reparenting comes before the distance test so that both outcomes start with the apple under
    // Sum, not under the drag parent.
    idiom::GoHome(Item, Sum);
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

void Level_195::TapItem() {
    if (boolItem) return;
    idiom::PlayClip(basket);
    ++k;
    // k is raised first, so taps 1, 2 and 3 match the three strengths; from the fourth on, k is
    // past the end of the list and Escalate picks the value.
    idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.5f, 1.8f}));
}

}  // namespace game
