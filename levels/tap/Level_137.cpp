// Level_137: a tap on the picture turns P1 into P2 and solves the level.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_137 : public Level {
    FW_CLASS(Level_137)
public:
    fw::Ref<fw::Node> P1, P2;   // the picture before and after

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("P1", P1);
        r.field("P2", P2);
        r.handler("TapPicture", &Level_137::TapPicture);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"P1", &P1},
                           {"P2", &P2}});
    }

    void TapPicture() {
        idiom::Replace(P1, P2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_137);

}  // namespace game
