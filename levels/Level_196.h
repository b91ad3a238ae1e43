// Level_196: the family photos hang over the wrong name plates. Dropping Mum's or Dad's
// photo onto the other makes them trade places and solves the level; a drop elsewhere
// sends both home. The baby's photo is already right and simply goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_196 : public Level {
    FW_CLASS(Level_196)
public:
    fw::Ref<fw::Node> Paint1, Paint2, Paint3;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
    fw::Vec2 v1, v2, v3;
    bool _boolDrag1 = false, _boolDrag2 = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint1();
    void EndDragPaint1();
    void DragPaint2();
    void EndDragPaint2();
    void DragPaint3();
    void EndDragPaint3();

private:
    void Drop(fw::Node* dragged);
};

}  // namespace game
