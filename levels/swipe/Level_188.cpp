// Level_188: the audience waits and the curtain is still closed. A swipe to the right
// draws it open. The microphone can be dragged, but it only goes back to its stand.
// Every rightward swipe is used up when seen; only the first one does anything.
#include "idioms/Idioms.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_188 : public SwipeReplaceLevel {
    FW_CLASS(Level_188)
public:
    fw::Ref<fw::Node> Item;   // decoy
    fw::Vec2 v;               // default position of Item

    void Reflect(fw::Reflector& r) override {
        SwipeReplaceLevel::Reflect(r);
        r.field("Item", Item);
        r.handler("DragItem", &Level_188::DragItem);
        r.handler("EndDragItem", &Level_188::EndDragItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        SwipeReplaceLevel::Validate(report);
        idiom::Need(report, {{"Item", &Item}});
    }

    void Start() override {
        SwipeReplaceLevel::Start();
        v = idiom::DefaultPosition(Item);
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::Miss(Item, v);
    }
};

FW_REGISTER(Level_188);

}  // namespace game
