// Lv10_DragPaint: level 10's two paintings that hang in each other's place. Either can be
// carried (under ParentObj_2, above the wall); dropped while it overlaps the other one
// (Trigger_Paint's contact flag) the two swap places and lock, the ending flags go up, and
// the room reacts: at 0.65 s I_Paint shows and Broom1 gives way to Broom2, 0.8 s later Broom2
// to Broom3 and Nc to Nc1. A drop anywhere else puts both back with the fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv10_DragPaint : public fw::Component {
    FW_CLASS(Lv10_DragPaint)
public:
    // The reactions after a swap, seconds: the first, then the second after the first.
    static constexpr float kFirstDelay = 0.65f;
    static constexpr float kSecondDelay = 0.8f;

    fw::Ref<fw::Node> Paint1, Paint2;            // the two paintings
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;  // their home parent and drag parent
    fw::Ref<fw::Node> I_Paint, Broom1, Broom2, Broom3, Nc, Nc1;
    fw::Vec2 v, v1;                              // kept: Paint1's and Paint2's local starts
    fw::Ref<fw::RectTransform> rect, rect1;      // kept: their UI rectangles

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint1();
    void DragPaint2();
    void EndDragPaint1();
    void EndDragPaint2();

private:
    void Drag(fw::Node* paint, bool locked);
    void EndDrag(fw::Node* paint, bool locked);
    fw::Routine DelayPaint();

    bool _boolDrag1 = false;   // Paint1 is locked
    bool _boolDrag2 = false;   // Paint2 is locked
};

}  // namespace game
