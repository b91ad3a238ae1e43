// Level_253: a slash detector of the template (the answer slider of the ringing phone)
// reports the solving step; the script then swaps the incoming call for the call in progress
// and runs the level's win. Tapping the phone or its red button only makes it buzz.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_253 : public Level {
    FW_CLASS(Level_253)
public:
    // The buzz: a shake of +-1 degree, three times.
    static constexpr float kVibrateDegrees = 1.f;

    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair
    fw::ClipPtr audioClip;                  // the buzz of a tapped thing

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
        r.field("audioClip", audioClip);
        r.handler("TapVibrate", &Level_253::TapVibrate);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objBefore", &objBefore}, {"objAfter", &objAfter}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(objBefore, objAfter);
        if (idiom::Live(this)) DOWin();
    }

    void TapVibrate(fw::Node* node) {
        idiom::PlayClip(audioClip);
        idiom::Shake(node, kVibrateDegrees);
    }
};

FW_REGISTER(Level_253);

}  // namespace game
