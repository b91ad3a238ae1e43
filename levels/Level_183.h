// Level_183: the soup tastes bland. The salt shaker tips over the pot while it is held near
// it, salts the soup on release and goes back to the shelf. The honey is a decoy.
#pragma once
#include "core/Level.h"

namespace game {

class Level_183 : public Level {
    FW_CLASS(Level_183)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the salt, the pot, the salt in the soup
    fw::Ref<fw::Node> Item1;                     // decoy: the honey
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v, v1;
    fw::Vec3 angles;                             // the shaker's stored local angles
    float dist = 0;
    bool boolItem = false;

    // Reach of the pot, world units.
    static constexpr float kRadius = 1.f;
    // The shaker tips while held near the pot, degrees.
    static constexpr float kTipAngle = 85.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    void DragItem1();
    void EndDragItem1();
};

}  // namespace game
