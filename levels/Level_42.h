// Level_42: a chilly night. The blanket lies rolled up at the head of the bed; a swipe down
// spreads it over the sleeper. The fan blowing at the bed is a decoy: it only goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_42 : public Level {
    FW_CLASS(Level_42)
public:
    fw::Ref<fw::Node> Blanket1, Blanket2;   // rolled up, spread over the bed
    fw::Ref<fw::Node> Fan;                  // decoy
    fw::Vec2 v;                             // default position of Fan
    bool _boolItem = false;                 // solved: the decoy no longer moves
    bool checkWin = false;                  // the swipe has been seen

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void DargItem();
    void EndDarg();
};

}  // namespace game
