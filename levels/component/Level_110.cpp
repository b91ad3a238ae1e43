// Level_110: the puzzle lives in a component of the template (the cloth pulled off the
// basket); on its step report the script runs the win check without the base. Tapping the
// basket only shakes it: something in there is alive.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_110 : public Level {
    FW_CLASS(Level_110)
public:
    // The basket's shake: ±1.5 degrees, two loops.
    static constexpr float kBasketShake = 1.5f;
    static constexpr int kBasketShakeLoops = 2;

    fw::Ref<fw::Node> btn;   // the basket's button
    fw::Ref<fw::Node> rect;  // the picture a tap shakes

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("rect", rect);
        r.handler("TapBasket", &Level_110::TapBasket);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn}, {"rect", &rect}});
    }

    void OnUpdate() override {
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void TapBasket() {
        idiom::PlayTap();
        idiom::SetButton(btn, false);
        HideHint();
        fw::Ref<fw::Node> button = btn;
        idiom::Shake(rect, kBasketShake, kBasketShakeLoops)->OnComplete([button] {
            idiom::SetButton(button.get(), true);
        });
    }
};

FW_REGISTER(Level_110);

}  // namespace game
