// Level_118: shake the bin with three taps, each one harder and with its own sound. Half a
// second after the third the bin gives way to its after picture, and only then is the level
// solved.
#include "levels/tap/TapLevel.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_118 : public TapLevel {
    FW_CLASS(Level_118)
public:
    fw::Ref<fw::Node> Recycle, Recycle1;   // the tapped bin, and the bin after the shaking
    fw::ClipPtr audioClip;                 // played on every tap
    int k = 0;

    // Seconds after the third tap until the swap and the win check.
    static constexpr float kLadderDelay = 0.5f;

    void Reflect(fw::Reflector& r) override {
        TapLevel::Reflect(r);
        r.field("Recycle", Recycle);
        r.field("Recycle1", Recycle1);
        r.field("audioClip", audioClip);
        r.handler("Tap_Recycle", &Level_118::Tap_Recycle);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Recycle", &Recycle},
                           {"Recycle1", &Recycle1}});
    }

    void Tap_Recycle() {
        idiom::PlayClip(audioClip);
        ++k;
        if (k < 3) {
            idiom::Shake(Recycle, idiom::Escalate(k, {2, 3}));
        } else if (k == 3) {
            idiom::Shake(Recycle, 5);
            StartRoutine(DelayLadder());
        }
    }

private:
    fw::Routine DelayLadder() {
        co_await fw::WaitSeconds(kLadderDelay);
        idiom::Replace(Recycle, Recycle1);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_118);

}  // namespace game
