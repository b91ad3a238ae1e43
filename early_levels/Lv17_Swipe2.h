// Lv17_Swipe2: level 17's page to the left of the middle: a right swipe turns back to I1.
#pragma once
#include "early_levels/Lv17_Page.h"

namespace game {

class Lv17_Swipe2 : public Lv17_Page {
    FW_CLASS(Lv17_Swipe2)
protected:
    void React() override;
};

}  // namespace game
