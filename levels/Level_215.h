// Level_215: the king wears a baseball cap and the batter wears the crown. Dropping either
// hat onto the other makes them trade places and solves the level; a drop elsewhere sends
// only the dragged hat home. The top hat on the stand is a decoy.
#pragma once
#include "core/Level.h"

namespace game {

class Level_215 : public Level {
    FW_CLASS(Level_215)
public:
    fw::Ref<fw::Node> Paint1, Paint2;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
    fw::Ref<fw::Node> Obj, ParentItem2;          // decoy and its home parent
    fw::Vec2 v1, v2, v3;
    bool boolItem = false;

    // Reach of the other one, world units.
    static constexpr float kRadius = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint1();
    void EndDragPaint1();
    void DragPaint2();
    void EndDragPaint2();
    void DragObj();
    void EndDragObj();

private:
    void Drop(fw::Node* dragged, fw::Vec2 home);
};

}  // namespace game
