// Level_200: snack time. Dropping the bread onto the jam (or the jam onto the bread) makes a
// sandwich: both are put away, the sandwich and the happy kid appear, and the level is won.
// A drop elsewhere sends both home.
#pragma once
#include "core/Level.h"

namespace game {

class Level_200 : public Level {
    FW_CLASS(Level_200)
public:
    fw::Ref<fw::Node> Paint1, Paint2;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
    fw::Ref<fw::Node> Obj1, Obj2;                 // shown when the two meet
    fw::Vec2 v1, v2;
    bool _boolDrag1 = false, _boolDrag2 = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint1();
    void EndDragPaint1();
    void DragPaint2();
    void EndDragPaint2();

private:
    void Drop(fw::Node* dragged);
};

}  // namespace game
