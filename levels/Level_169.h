// Level_169: the car is ready for school but the garage door is down. A swipe up lifts
// it. Every upward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_169 : public Level {
    FW_CLASS(Level_169)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the door down, rolled up
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
