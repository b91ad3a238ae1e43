// Level_246: a wilted rose in the vase. Either the wilted rose goes into the bin (it
// vanishes and the fresh rose glides into the vase) or the fresh rose goes into the vase
// (the wilted one fades away); both win. Dropped anywhere else, each goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_246 : public Level {
    FW_CLASS(Level_246)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Ref<fw::Node> parentDrag, parentEndDrag;   // drag parent, home parent
    fw::Vec2 posDefault1, posDefault2;

    // Reach of each target, world units.
    static constexpr float kRadius1 = 1.25f;
    static constexpr float kRadius2 = 1.5f;
    // The fresh rose glides in, the wilted one fades, seconds.
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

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
