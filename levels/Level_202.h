// Level_202: three objects cover a fourth (the Sun); they come off one at a time, the top
// one first, each by dragging it far enough from the Sun. The third report solves the
// level. Two more objects are decoys that always snap back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_202 : public Level {
    FW_CLASS(Level_202)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, objDrag3;    // taken off in the order 3, 2, 1
    fw::Ref<fw::Node> objDragOther1, objDragOther2;    // decoys
    fw::Ref<fw::Node> Sun;
    fw::Ref<fw::Node> hint1, hint2, hint3;             // the hint's three steps
    int k = 0;                                         // reports so far

    // Local distance from the Sun that counts as off, parent units.
    static constexpr float kAwayDistance = 90;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);
    void DragItemOther(fw::Node* node);
    void EndDragOther(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
