// Level_171: one tap on the button takes the candle away and solves the level; the button
// stops responding.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_171 : public Level {
    FW_CLASS(Level_171)
public:
    fw::Ref<fw::Node> btn;      // the tapped button
    fw::Ref<fw::Node> candle;   // taken away by the tap

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("candle", candle);
        r.handler("Tap", &Level_171::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"candle", &candle}});
    }

    void Tap() {
        HideHint();
        idiom::SetButton(btn, false);
        idiom::Hide(candle);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_171);

}  // namespace game
