// Level_214: a kid shivers in the snow. The cap goes on the head and the scarf round
// the neck, in either order; once both are on, the kid is warm. The hint's two pictures show
// the step that is still to do.
#pragma once
#include "core/Level.h"

namespace game {

class Level_214 : public Level {
    FW_CLASS(Level_214)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the scarf, the neck, the scarf worn
    fw::Ref<fw::Node> Obj, Pos1, Obj1;           // the hat, the head, the hat worn
    fw::Ref<fw::Node> Hint1, Hint2;              // the hint's pictures: scarf step, hat step
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v, v1;                              // defaults of Item and Obj
    bool boolItem = false;                       // never set: both handlers stay live
    bool boolItem1 = false;                      // the scarf is on
    bool boolItem2 = false;                      // the hat is on

    // Reach of the neck and of the head, world units.
    static constexpr float kRadius = 0.68f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    void DragObj();
    void EndDragObj();

private:
    void WinIfDressed();
};

}  // namespace game
