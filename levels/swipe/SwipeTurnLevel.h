// SwipeTurnLevel: something is the wrong way round (the torch, the camera, the sign, the
// page, the curtain); a swipe the template names (`direction`) turns it: the nodes of `hide`
// give way to those of `show` (with what the turn reveals), and the level is solved. Only
// the first such swipe is used up; later ones stay for other readers.
#pragma once
#include <string>
#include <vector>

#include "core/Level.h"

namespace game {

class SwipeTurnLevel : public Level {
public:
    std::vector<fw::Ref<fw::Node>> hide, show;   // before the turn, after it
    std::string direction;                        // the swipe that counts (Swipes::Flag)
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // It acts on its swipe flag until the turn, and waits otherwise.
    fw::FrameNeed WantsFrame() const override;
};

}  // namespace game
