// Level_74: one tap on the right object turns it by 45 degrees and solves the level; its
// button then stops responding.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_74 : public Level {
    FW_CLASS(Level_74)
public:
    fw::Ref<fw::Node> btn;   // the tapped button, turned on the tap

    // The button node's local z angle after the tap, degrees.
    static constexpr float kTurn = 45;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.handler("TapBtn", &Level_74::TapBtn);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn}});
    }

    void TapBtn() {
        HideHint();
        if (btn) btn->localEuler = {0, 0, kTurn};
        idiom::SetTappable(btn, false);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_74);

}  // namespace game
