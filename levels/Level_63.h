// Level_63: the penalty. A kick straight up the pitch ends in the keeper's gloves; a swipe
// to either side curls the ball into that corner of the net. Both flags stay raised once
// seen; the done flag keeps the reaction to one (both sides are tested in the same frame).
#pragma once
#include "core/Level.h"

namespace game {

class Level_63 : public Level {
    FW_CLASS(Level_63)
public:
    fw::Ref<fw::Node> Goal;    // the ball on the penalty spot
    fw::Ref<fw::Node> Goal1;   // in the right-hand corner
    fw::Ref<fw::Node> Goal2;   // in the left-hand corner
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
