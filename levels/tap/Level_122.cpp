// Level_122: one tap on the closed umbrella. It wobbles with its own sound, then goes away
// and the level is solved (the after picture holds it open); its button stops responding.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_122 : public Level {
    FW_CLASS(Level_122)
public:
    fw::Ref<fw::Node> btnUmbrella;      // the button on the umbrella
    fw::Ref<fw::Node> umbrellaBefore;   // the closed umbrella, shaken then hidden
    fw::ClipPtr audioClip;              // played on the tap

    // The wobble of the umbrella, degrees.
    static constexpr float kShake = 1;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btnUmbrella", btnUmbrella);
        r.field("umbrellaBefore", umbrellaBefore);
        r.field("audioClip", audioClip);
        r.handler("TapUmbrella", &Level_122::TapUmbrella);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btnUmbrella", &btnUmbrella},
                           {"umbrellaBefore", &umbrellaBefore}});
    }

    void TapUmbrella() {
        idiom::PlayTap();
        if (IsHintShown()) HideHint();
        idiom::SetTappable(btnUmbrella, false);
        idiom::PlayClip(audioClip);
        fw::Ref<fw::Node> umbrella = umbrellaBefore;
        idiom::Shake(umbrellaBefore, kShake)->OnComplete([umbrella] {
            idiom::Hide(umbrella);
            idiom::WinCheck();
        });
    }
};

FW_REGISTER(Level_122);

}  // namespace game
