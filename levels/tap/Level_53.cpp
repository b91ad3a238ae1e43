// Level_53: one press of the right button solves the level; the button then stops
// responding.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_53 : public Level {
    FW_CLASS(Level_53)
public:
    fw::Ref<fw::Node> btn;   // the button that solves the level

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.handler("TapBtn", &Level_53::TapBtn);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn}});
    }

    void TapBtn() {
        HideHint();
        idiom::SetButton(btn, false);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_53);

}  // namespace game
