// EarlyTriggerDrop: the early levels' "carry it to its place" drop (29 the milk, 33 the gem,
// 35 the plug). Item follows the finger; dropped while it touches its target (TriggerObj's
// contact flag) it locks, is set down at placeAt when `place` is on, hides `hideOnDrop` and
// shows `showOnDrop`; `delay` seconds later it hides `hideLater` and shows `showLater`. The
// ending flags rise at the drop, or after the delay when `solveLater` is on. Dropped
// anywhere else it goes back with the fail sound.
#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class EarlyTriggerDrop : public fw::Component {
    FW_CLASS(EarlyTriggerDrop)
public:
    fw::Ref<fw::Node> Item;
    std::vector<fw::Ref<fw::Node>> hideOnDrop, showOnDrop, hideLater, showLater;
    bool place = false;                // set Item down at placeAt on the drop
    fw::Vec3 placeAt{};                // Item's local position once placed
    float delay = 1;                   // seconds from the drop to the later lists
    bool solveLater = false;           // raise the ending flags after the delay
    fw::Ref<fw::RectTransform> rect;   // kept: Item's UI rectangle
    fw::Vec2 v;                        // kept: Item's local position at start

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    bool locked() const { return _boolItem; }

private:
    fw::Routine Later();
    static void HideShow(const std::vector<fw::Ref<fw::Node>>& hide,
                         const std::vector<fw::Ref<fw::Node>>& show);
    static void Solve();
    bool _boolItem = false;            // locked
};

}  // namespace game
