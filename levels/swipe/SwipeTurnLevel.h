// SwipeTurnLevel: the torch (or beam) points the wrong way; a swipe the template names
// (`direction`) turns it, `Flashlight` giving way to `Flashlight1` and the nodes of `show`
// (what the beam finds) appearing, and solves the level. Only the first such swipe is used
// up; later ones stay for other readers.
#pragma once
#include <string>
#include <vector>

#include "core/Level.h"

namespace game {

class SwipeTurnLevel : public Level {
public:
    fw::Ref<fw::Node> Flashlight, Flashlight1;   // pointing the wrong way, turned
    std::vector<fw::Ref<fw::Node>> show;          // shown by the turn too (optional)
    std::string direction;                        // the swipe that counts (Swipes::Flag)
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
