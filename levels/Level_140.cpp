/*
 * Lets one item be dragged to a target, with a tap on the trees as a side effect that does not
 * win. boolItem guards all three handlers, so after a success neither drags nor taps have any
 * effect.
 */
#include "levels/Level_140.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_140);

void Level_140::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cat", Cat);
    r.field("Pos", Pos);
    r.field("Fish", Fish);
    r.field("Cat1", Cat1);
    r.field("Sum", Sum);
    r.handler("DragItem", &Level_140::DragItem);
    r.handler("EndDrag", &Level_140::EndDrag);
    r.handler("TapTrees", &Level_140::TapTrees);
}

void Level_140::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cat", &Cat},
                       {"Pos", &Pos},
                       {"Fish", &Fish},
                       {"Cat1", &Cat1},
                       {"Sum", &Sum}});
}

void Level_140::Start() {
    v = idiom::DefaultPosition(Cat);
    k = 0;
    boolItem = false;
}

void Level_140::DragItem() {
    if (boolItem) return;
    idiom::Follow(Cat);
}

void Level_140::EndDrag() {
    if (boolItem) return;
    // The first list holds what the success takes away, the second what it shows. No win check is
    // called here; the ending is left to ItemSuccess.
    if (idiom::Dropped(Cat, Pos, kRadius))
        idiom::ItemSuccess(this, boolItem, {Cat, Fish}, {Cat1});
    else
        idiom::Miss(Cat, v);
}

void Level_140::TapTrees() {
    if (boolItem) return;
    idiom::PlayTap();
    ++k;
    // k is raised first, so the first tap asks for step 1 and not 0. The listed strengths grow
    // from 1 to 1.5.
    idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.2f, 1.5f}));
}

}  // namespace game
