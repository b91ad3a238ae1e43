// Level_112: a hot day and the puppy is shut in the car. A swipe down winds the window
// down. Every downward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_112 : public Level {
    FW_CLASS(Level_112)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the window wound up, wound down
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
