// Lv8_Drag: level 8's recycle bin. It can be picked up and carried about (under ParentBox2,
// so it is drawn above the scene), but every drop is a miss: the fail sound, and it goes
// back to its place under ParentBox1. It never solves anything.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv8_Drag : public fw::Component {
    FW_CLASS(Lv8_Drag)
public:
    fw::Ref<fw::RectTransform> ParentBox1;   // the bin's home parent
    fw::Ref<fw::RectTransform> ParentBox2;   // its parent while carried
    fw::Ref<fw::RectTransform> Recycle;      // the bin
    fw::Vec2 v;                              // kept: the bin's local position at start
    fw::Ref<fw::RectTransform> rect;         // kept: the bin's UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
