// Lv17_Swipe: level 17's middle page. A right swipe turns to the page I1 (where the cold tap
// is: the hint moves on to its second step), a left swipe to the page I2 (the hint goes
// back). It starts silent: it is the page the level opens on.
#pragma once
#include "early_levels/Lv17_Page.h"

namespace game {

class Lv17_Swipe : public Lv17_Page {
    FW_CLASS(Lv17_Swipe)
public:
    fw::Ref<fw::Node> I2;   // the page a left swipe turns to

    Lv17_Swipe() { isSound = true; }
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

protected:
    void React() override;
};

}  // namespace game
