// Level_290: the page of the picture book is stuck on the last sad picture. A swipe to the
// left turns the page. The script checks the swipe flag on its physics step.
#pragma once
#include "core/Level.h"

namespace game {

class Level_290 : public Level {
    FW_CLASS(Level_290)
public:
    fw::Ref<fw::Node> Item, Item1;   // the page before turning, the next page
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
