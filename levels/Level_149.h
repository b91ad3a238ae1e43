// Level_149: the puppy waits outside the glass door. A swipe to the left slides the door
// open. Every leftward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_149 : public Level {
    FW_CLASS(Level_149)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the door shut, slid open
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
