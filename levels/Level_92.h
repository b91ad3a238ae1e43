// Level_92: a kitten in the rain wants to go in. It only goes through the door once the door
// is open; the door opens and closes with a tap.
#pragma once
#include "core/Level.h"

namespace game {

class Level_92 : public Level {
    FW_CLASS(Level_92)
public:
    fw::Ref<fw::Node> ParentMC, Pos;             // the dragged kitten, the doorway
    fw::Ref<fw::Node> Parent, Parent1;           // the kitten's group outside, the kitten inside
    fw::Ref<fw::Node> DoorOpen, DoorClose;       // the two pictures of the door
    fw::ClipPtr audioClip;                       // the door's creak
    fw::Vec2 v;
    bool boolDoor = true;                        // the door is shut (set in the template)
    bool boolItem = false;

    // Reach of the doorway, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void TapDoorClose();
    void TapDoorOpen();
};

}  // namespace game
