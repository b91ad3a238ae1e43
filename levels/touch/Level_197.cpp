// Level_197: the cake is far too big to eat. Pinch two fingers on it to shrink it (at half
// its size the squeeze stops); after that the fork can be brought over. Using the fork
// before the cake is small only fails.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_197 : public Level {
    FW_CLASS(Level_197)
public:
    fw::Ref<fw::Node> parentObject;     // the node the pinch scales
    fw::Ref<fw::Node> Item;             // the fork
    fw::Vec2 v;                         // default position of Item
    bool _bool = false;                 // the pinch area is pressed
    bool _boolItem = false;             // solved
    bool _boolItem1 = false;            // shrunk: the pinch has stopped
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_197() {
        scale_factor = idiom::kPinchStep;
        MAXSCALE = idiom::kPinchMaxScale;
        MIN_SCALE = idiom::kPinchMinScale;
        prevPos = {0, 0, 0};
    }

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("parentObject", parentObject);
        r.field("Item", Item);
        r.handler("Drag", &Level_197::Drag);
        r.handler("Exit", &Level_197::Exit);
        r.handler("DragItem", &Level_197::DragItem);
        r.handler("EndDragItem", &Level_197::EndDragItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"parentObject", &parentObject},
                           {"Item", &Item}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        _bool = _boolItem = _boolItem1 = false;
    }

    void Update() override {
        if (!_bool || _boolItem1 || !idiom::Live(this)) return;
        if (idiom::PinchDirection() >= 0) return;
        if (idiom::PinchScale(parentObject, -1, scale_factor, MIN_SCALE, MAXSCALE) <=
            idiom::kPinchShrinkThreshold)
            _boolItem1 = true;
    }

    void Drag() {
        _bool = true;
        HideHint();
    }

    void Exit() { _bool = false; }

    void DragItem() {
        if (_boolItem) return;
        idiom::Follow(Item);
    }

    void EndDragItem() {
        if (_boolItem) return;
        idiom::SnapBack(Item, v);
        if (!_boolItem1) {
            idiom::PlayFail();
            return;
        }
        _boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_197);

}  // namespace game
