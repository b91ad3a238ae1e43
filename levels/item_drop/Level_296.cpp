// Level_296: an empty vase on the table for Mum's birthday. The bouquet dropped in it fills it;
// the broccoli and the lollipop are decoys.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Runs a drag-and-drop puzzle with one right item and two wrong ones. Start records where the
// three draggables rest, the drag handlers move them, and the release handlers either finish the
// level or send the item back using its recorded position. Only a release of Item can succeed. All
// six handlers return at once while boolItem is set, so a finished level ignores further dragging.
class Level_296 : public Level {
    FW_CLASS(Level_296)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the bouquet, the vase, the flowers in it
    fw::Ref<fw::Node> Item1, Item2;              // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent of the decoys
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    // Start clears it and no handler assigns it directly; EndDrag hands it to ItemSuccess.
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_296::DragItem);
        r.handler("EndDrag", &Level_296::EndDrag);
        r.handler("DragItem1", &Level_296::DragItem1);
        r.handler("EndDragItem1", &Level_296::EndDragItem1);
        r.handler("DragItem2", &Level_296::DragItem2);
        r.handler("EndDragItem2", &Level_296::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"Item1", &Item1},
                           {"Item2", &Item2},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        // These must be read before any drag, or a carried position would become the one a miss
        // returns to.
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
        // Tested only on release, so carrying the bouquet across the vase does nothing.
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
            idiom::ItemSuccess(this, boolItem, {Item}, {Obj});
        else
            idiom::Miss(Item, v);
    }

    void DragItem1() {
        if (boolItem) return;
        idiom::FollowUnder(Item1, ParentItem);
    }

    void EndDragItem1() {
        if (boolItem) return;
        // No distance test: a decoy let go right over the vase still misses. It was carried under
        // ParentItem, so it needs ParentItem1 as well as v1.
        idiom::MissHome(Item1, ParentItem1, v1);
    }

    void DragItem2() {
        if (boolItem) return;
        idiom::FollowUnder(Item2, ParentItem);
    }

    void EndDragItem2() {
        if (boolItem) return;
        // Both decoys share ParentItem1 as home; only the position differs.
        idiom::MissHome(Item2, ParentItem1, v2);
    }
};

FW_REGISTER(Level_296);

}  // namespace game
