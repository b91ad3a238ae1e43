// Level_170: the knight waits at the moat while the drawbridge is up. A swipe down lowers
// it. Every downward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_170 : public Level {
    FW_CLASS(Level_170)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the bridge raised, lowered
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
