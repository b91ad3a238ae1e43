// Level_66: the labels on the two jars are mixed up. Dropping either label so that it
// touches the other (the contact flag of the trigger on the first label) makes them trade
// places and solves the level; any other drop sends both home. Grabbing a label hides the hint.
#pragma once
#include "core/Level.h"

namespace game {

class Level_66 : public Level {
    FW_CLASS(Level_66)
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
