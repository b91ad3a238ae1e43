// Level_77: the student squints at his test. His glasses lie on the floor: brought close to
// his eyes during the drag they are on (at once), or let go within reach of them; then the
// test gets its answer. Glasses let go elsewhere go back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_77 : public Level {
    FW_CLASS(Level_77)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> testBefore, testAfter;
    float offset = 0.86f;        // reach of the eyes at the end of a drag, world units (template)
    float rotationZ = 0;         // world angle while dragged (template)
    bool isPosVZero = false;     // template: the angle after a drag is 0 rather than rotationZ
    fw::Vec2 posDefault;
    bool isWin = false;          // put on during the drag

    // Reach of the eyes during the drag, world units.
    static constexpr float kDragRadius = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
