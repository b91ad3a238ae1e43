// Level_162: three floors, in any order. Every tap sounds; the first tap on a floor shows
// its find (I1, I2, I3) and sends the hint on to the next floor (Pos2, Pos3, Pos1). When all
// three finds show, the level is solved.
#pragma once
#include "core/Level.h"

namespace game {

class Level_162 : public Level {
    FW_CLASS(Level_162)
public:
    fw::Ref<fw::Node> I1, I2, I3;         // the find of each floor
    fw::Ref<fw::Node> Pos1, Pos2, Pos3;   // where the hint points for each floor
    fw::ClipPtr audioClip;                // played on every tap

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapFloor1();
    void TapFloor2();
    void TapFloor3();

private:
    void Floor(fw::Node* find, fw::Node* nextPos);
};

}  // namespace game
