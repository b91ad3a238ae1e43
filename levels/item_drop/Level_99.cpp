// Level_99: an item-style level judged while the finger is still down: the moment the
// object comes within reach of its spot the level is solved. Letting go short of it sends
// the object home.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_99 : public Level {
    FW_CLASS(Level_99)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, Item2;   // dragged, spot, shown, hidden on success
    std::vector<fw::Ref<fw::Node>> decoys;       // bound with their path: DragDecoy(Before/Jar)
    fw::Vec2 v;
    float dist = 0;
    bool boolItem = false;

    // Reach of the spot, world units.
    static constexpr float kRadius = 1.2f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_99::DragDecoy);
        r.handler("EndDragDecoy", &Level_99::EndDragDecoy);
        r.handler("DragItem", &Level_99::DragItem);
        r.handler("EndDrag", &Level_99::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"Item2", &Item2}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        boolItem = false;
        decoys_.Reset(decoys);
    }

    void DragDecoy(fw::Node* node) { if (!boolItem) decoys_.Drag(node); }
    void EndDragDecoy(fw::Node* node) { if (!boolItem) decoys_.End(node); }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
        dist = idiom::Distance(Item, Pos);
        if (idiom::Passes(idiom::Drop::Within, dist, kRadius))
            idiom::ItemSuccess(this, boolItem, {Item, Item2}, {Item1});
    }

    void EndDrag() {
        if (boolItem || dist <= kRadius) return;
        idiom::Miss(Item, v);
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_99);

}  // namespace game
