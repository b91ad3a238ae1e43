// Level_217: a stack of plain pancakes. The honey pot tips over while it is held near them
// and, let go close enough, drizzles them with honey.
#pragma once
#include "core/Level.h"

namespace game {

class Level_217 : public Level {
    FW_CLASS(Level_217)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the honey pot, the pancakes, the drizzle
    fw::Vec2 v;
    fw::Vec3 angles;                             // the pot's stored local angles
    bool boolItem = false;

    // Reach of the pancakes, world units.
    static constexpr float kRadius = 1.1f;
    // The pot tips within this distance, world units, to this angle, degrees.
    static constexpr float kTipRadius = 0.86f;
    static constexpr float kTipAngle = 120.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
