// DragAndDrop: the general drag-to-target component, used beside a level script on the
// level's root node. objDrag follows the finger (turned to rotationZ, local z kept at 0); on
// release it is judged either by the drop radius `offset` around `target`
// (EndDragItemWithTarget) or by having moved more than `away` local units (75 unless the
// template says otherwise) from where it started (EndDragItemNotTarget). A hit locks
// objDrag's relay and reports the step to the level script; a miss plays the fail sound and
// snaps objDrag back.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class DragAndDrop : public fw::Component {
    FW_CLASS(DragAndDrop)
public:
    // How far, in local units, EndDragItemNotTarget wants the node moved (more than this).
    static constexpr float kAwayDistance = 75;

    fw::Vec2 posDefault;       // set when first enabled: objDrag's local (x, y)
    fw::Ref<fw::Node> objDrag; // the dragged node (its relay calls these handlers)
    fw::Ref<fw::Node> target;  // the drop target (its world position)
    float offset = 0.86f;      // drop radius, world units
    float away = kAwayDistance;  // EndDragItemNotTarget: local units it must be moved (more than)
    float rotationZ = 0;       // angle while dragged, degrees
    bool isPosVZero = false;   // a targeted drop ends at angle 0 instead of rotationZ

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItemWithTarget();
    void EndDragItemNotTarget();

private:
    void Hit();
    void Miss();
};

}  // namespace game
