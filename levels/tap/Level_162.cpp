// Level_162: three floors, in any order. Every tap sounds; the first tap on a floor shows
// its find (I1, I2, I3) and sends the hint on to the next floor (Pos2, Pos3, Pos1). When all
// three finds show, the level is solved.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_162 : public Level {
    FW_CLASS(Level_162)
public:
    fw::Ref<fw::Node> I1, I2, I3;         // the find of each floor
    fw::Ref<fw::Node> Pos1, Pos2, Pos3;   // where the hint points for each floor
    fw::ClipPtr audioClip;                // played on every tap

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("I1", I1);
        r.field("I2", I2);
        r.field("I3", I3);
        r.field("Pos1", Pos1);
        r.field("Pos2", Pos2);
        r.field("Pos3", Pos3);
        r.field("audioClip", audioClip);
        r.handler("TapFloor1", &Level_162::TapFloor1);
        r.handler("TapFloor2", &Level_162::TapFloor2);
        r.handler("TapFloor3", &Level_162::TapFloor3);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"I1", &I1},
                           {"I2", &I2},
                           {"I3", &I3},
                           {"Pos1", &Pos1},
                           {"Pos2", &Pos2},
                           {"Pos3", &Pos3}});
    }

    void TapFloor1() { Floor(I1, Pos2); }

    void TapFloor2() { Floor(I2, Pos3); }

    void TapFloor3() { Floor(I3, Pos1); }

private:
    void Floor(fw::Node* find, fw::Node* nextPos) {
        idiom::PlayClip(audioClip);
        if (!find || find->ActiveSelf()) return;
        if (hint && nextPos) hint->SetPosition(nextPos->Position());
        idiom::Show(find);
        if (I1->ActiveSelf() && I2->ActiveSelf() && I3->ActiveSelf()) {
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_162);

}  // namespace game
