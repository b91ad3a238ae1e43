// Level_188: the audience waits and the curtain is still closed. A swipe to the right
// draws it open. The microphone can be dragged, but it only goes back to its stand.
// Every rightward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_188 : public Level {
    FW_CLASS(Level_188)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the curtain closed, drawn open
    fw::Ref<fw::Node> Item;        // decoy
    fw::Vec2 v;                    // default position of Item
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sum", Sum);
        r.field("Sum1", Sum1);
        r.field("Item", Item);
        r.handler("DragItem", &Level_188::DragItem);
        r.handler("EndDragItem", &Level_188::EndDragItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sum", &Sum},
                           {"Sum1", &Sum1},
                           {"Item", &Item}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        boolItem = false;
    }

    void Update() override {
        // The flag is cleared whenever it is seen, also once the level is solved.
        if (!idiom::Live(this) || !idiom::Consume(Swipes::swipeR) || boolItem) return;
        boolItem = true;
        idiom::Replace(Sum, Sum1);
        HideHint();
        idiom::WinCheck();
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
