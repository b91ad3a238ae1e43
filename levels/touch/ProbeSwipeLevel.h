// ProbeSwipeLevel: a finger stroke in one direction over a small object. Each frame the script
// asks the level's Swipe for the direction decided in this frame and whether the stroke began
// on the object's collider; the pair `probes[i]` / `directions[i]` ("left", "right", "up",
// "down") that matches wins (a stroke that only passes over the object decides nothing, and
// two fingers down are a pinch, not a stroke). Then every probe goes (hidden, or with `turn` flipped round and
// its collider off), the Swipe stops, the nodes of `hide` are hidden and the win check runs.
// `hideHint` (true) hides the hint at the win. Its levels are FW_LEVEL lines.
#pragma once
#include <string>
#include <vector>

#include "levels/touch/TouchLevel.h"

namespace fw {
class Collider2D;
}

namespace game {

class ProbeSwipeLevel : public TouchLevel {
public:
    std::vector<fw::Ref<fw::Collider2D>> probes;  // the objects stroked
    std::vector<std::string> directions;          // the direction that wins on each probe
    std::vector<fw::Ref<fw::Node>> hide;          // hidden at the win
    bool turn = false;                            // probes flip round instead of going
    bool hideHint = true;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
    void OnUpdate() override;
    // It judges only a direction the level's Swipe decided.
    fw::FrameNeed WantsFrame() const override;
};

}  // namespace game
