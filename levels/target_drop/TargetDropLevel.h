// TargetDropLevel: the target style at its plainest, its rule read from the template.
// `objDrag` follows the finger (local z reset) and `carried`, when set, takes its local
// position at every move (a reflection or a trail under its own parent). Dropped within
// `offset` of `target` (world units, 0.86 unless the template says otherwise; with `above`
// set, anywhere at or above the target's local height) it locks, hides the hint and reports
// the step; the win is checked every frame. Dropped anywhere else it goes back with the fail
// sound. Optional decoys (`decoys`) are lifted over the scene while dragged and always go
// back with the fail sound; a template binds them as "Level_<n>.DragDecoy(i)" and
// "Level_<n>.EndDragDecoy(i)".
#pragma once
#include <vector>

#include "core/Level.h"

namespace game {

class TargetDropLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag, target;    // the dragged thing, its target
    fw::Ref<fw::Node> carried;            // follows objDrag's local position (optional)
    float offset;                         // reach of the target, world units
    bool above = false;                   // solved at or above the target's height
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 posDefault;                  // objDrag's default position
    std::vector<fw::Vec2> decoyDefaults;  // the decoys' default positions
    bool won = false;                     // objDrag reached its target

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
    // Decoy i of `decoys`: its drag, and its release (always a miss).
    void DragDecoy(int i);
    void EndDragDecoy(int i);

    TargetDropLevel();

private:
    bool OnTarget() const;
};

}  // namespace game
