// Level_265: hide and seek with the kitten. Moving the cardboard box well off its place finds
// the kitten (the box stays where it is left); the basket and the cushion hide nothing and
// fall back into place.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Far enough from its place the box stays where it was dropped.

// The decoys stay under the drag parent once they have been carried.

class Level_265 : public Level {
    FW_CLASS(Level_265)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the box, its place
    fw::Ref<fw::Node> Item1, Item2, ParentItem;  // decoys and the parent they are carried under
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("ParentItem", ParentItem);
        r.handler("DragItem", &Level_265::DragItem);
        r.handler("EndDrag", &Level_265::EndDrag);
        r.handler("DragItem1", &Level_265::DragItem1);
        r.handler("EndDragItem1", &Level_265::EndDragItem1);
        r.handler("DragItem2", &Level_265::DragItem2);
        r.handler("EndDragItem2", &Level_265::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"Item2", &Item2},
                           {"ParentItem", &ParentItem}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Item1);
        v2 = idiom::DefaultPosition(Item2);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
            idiom::ItemSuccess(this, boolItem, {}, {});
        else
            idiom::Miss(Item, v);
    }

    void DragItem1() {
        if (boolItem) return;
        idiom::FollowUnder(Item1, ParentItem);
    }

    void EndDragItem1() {
        if (boolItem) return;
        idiom::Miss(Item1, v1);
    }

    void DragItem2() {
        if (boolItem) return;
        idiom::FollowUnder(Item2, ParentItem);
    }

    void EndDragItem2() {
        if (boolItem) return;
        idiom::Miss(Item2, v2);
    }
};

FW_REGISTER(Level_265);

}  // namespace game
