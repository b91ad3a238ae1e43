// Level_91: a fish is stuck in a frozen pond. The sun in the sky can be taken down: held over
// the pond (its zone raises the contact flag) it melts the ice and the fish swims free.
#include <vector>

#include "behaviours/Triggers.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// No distance here: the pond's zone tells whether the sun is over it.

class Level_91 : public Level {
    FW_CLASS(Level_91)
public:
    fw::Ref<fw::Node> Sun;                       // the dragged sun (tagged "other")
    fw::Ref<fw::Node> Item, Item1;               // the frozen pond, the melted pond
    std::vector<fw::Ref<fw::Node>> decoys;       // bound with their path: DragDecoy(Before/Sled)
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sun", Sun);
        r.field("Item", Item);
        r.field("Item1", Item1);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_91::DragDecoy);
        r.handler("EndDragDecoy", &Level_91::EndDragDecoy);
        r.handler("DragItem", &Level_91::DragItem);
        r.handler("EndDrag", &Level_91::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sun", &Sun}, {"Item", &Item}, {"Item1", &Item1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Sun);
        boolItem = false;
        decoys_.Reset(decoys);
    }

    void DragDecoy(fw::Node* node) { if (!boolItem) decoys_.Drag(node); }
    void EndDragDecoy(fw::Node* node) { if (!boolItem) decoys_.End(node); }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Sun);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Consume(TriggerObj::_boolObj))
            idiom::ItemSuccess(this, boolItem, {Item, Sun}, {Item1});
        else
            idiom::Miss(Sun, v);
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_91);

}  // namespace game
