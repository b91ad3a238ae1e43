// Level_245: the first tap on the right thing solves the level; later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_245 : public Level {
    FW_CLASS(Level_245)
public:
    bool isWin = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.handler("Tap", &Level_245::Tap);
    }

    void Tap() {
        if (isWin) return;
        HideHint();
        idiom::WinCheck();
        isWin = true;
    }
};

FW_REGISTER(Level_245);

}  // namespace game
