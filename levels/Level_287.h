// Level_287: the canvas on the easel is still blank. The paintbrush, carried tipped, set on
// the canvas paints the picture and stays there; the spoon, the banana and the sock are
// decoys, and tapping the easel only makes it wobble.
#pragma once
#include "core/Level.h"

namespace game {

class Level_287 : public Level {
    FW_CLASS(Level_287)
public:
    fw::Ref<fw::Node> Item, Pos, Obj, Obj1;      // the brush, the canvas, the picture, the cheer
    fw::Ref<fw::Node> Item1, Item2, Item3;       // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent of the decoys
    fw::Ref<fw::Node> Obj2;                      // the easel, shaken by a tap
    fw::ClipPtr audioClip;                       // the easel's creak
    fw::Vec2 v, v1, v2, v3;                      // defaults of Item, Item1, Item2, Item3
    bool boolItem = false;

    // Reach of the canvas, world units.
    static constexpr float kRadius = 1.f;
    // The brush is carried tipped, degrees; the easel's wobble, degrees.
    static constexpr float kCarryAngle = 75.f;
    static constexpr float kWobble = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
    void DragItem3();
    void EndDragItem3();
    void TapItem();

private:
    void DragDecoy(fw::Node* n);
    void EndDragDecoy(fw::Node* n, fw::Vec2 def);
};

}  // namespace game
