// Level_166: the kitten's bowl is empty. The glass of milk tips over the bowl while it is held
// near, pours on release and goes back to the table.
#pragma once
#include "core/Level.h"

namespace game {

class Level_166 : public Level {
    FW_CLASS(Level_166)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the glass, the spot over the bowl, the milk
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    fw::Vec3 angles;                             // the glass's stored local angles
    bool boolItem = false;

    // The glass tips while it is held near the bowl, degrees.
    static constexpr float kTipAngle = 65.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
