// Level_64: the signs on the two doors are mixed up. Dropping either sign so that it touches
// the other (the contact flag of the trigger on the first sign) makes them trade places and
// solves the level; any other drop sends both signs home.
#pragma once
#include "core/Level.h"

namespace game {

class Level_64 : public Level {
    FW_CLASS(Level_64)
public:
    fw::Ref<fw::Node> Paint1, Paint2;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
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
