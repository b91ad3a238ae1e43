// Level_224: the snowman is not finished. The carrot goes on as its nose and the hat on its
// head, in either order and each right on its spot; the hint moves on to the step left.
// Both done, the level is won.
#pragma once
#include "core/Level.h"

namespace game {

class Level_224 : public Level {
    FW_CLASS(Level_224)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Ref<fw::Node> objDrag1After, objDrag2After;   // each in its place
    fw::Ref<fw::Node> hint1, hint2;                   // the step hints
    fw::Vec2 posDefault1, posDefault2;
    bool done1 = false, done2 = false;

    // Reach of each spot, world units.
    static constexpr float kRadius = 0.3f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
};

}  // namespace game
