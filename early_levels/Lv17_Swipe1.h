// Lv17_Swipe1: level 17's page to the right of the middle: a left swipe turns back to I1 (and the hint back to its first step).
#pragma once
#include "early_levels/Lv17_Page.h"

namespace game {

class Lv17_Swipe1 : public Lv17_Page {
    FW_CLASS(Lv17_Swipe1)
protected:
    void React() override;
};

}  // namespace game
