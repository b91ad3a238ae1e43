// Level_57: party make-up. Passing the lipstick over her lips paints them (the red fades
// in and the lips start answering taps); from then on letting go of the lipstick anywhere
// finishes the level. A lipstick let go of before it touched the lips goes back with a fail.
#pragma once
#include "core/Level.h"

namespace game {

class Level_57 : public Level {
    FW_CLASS(Level_57)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> lip;     // the lips; their relay wakes once they are painted
    fw::Ref<fw::Node> lipss;   // the paint, faded in
    float offset = 0.86f;      // reach of the lips, world units (template)
    float rotationZ = 0;       // world angle while dragged (template)
    bool isPosVZero = false;   // template; kept for the family's common fields
    fw::Vec2 posDefault;
    bool check = false;        // done
    bool checkFirst = false;   // the lips were painted

    // The paint fades in over this, seconds.
    static constexpr float kPaintSeconds = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItemWithTarget();
};

}  // namespace game
