// Level_155: one tap on `before`; it stops responding and wobbles twice, then gives way to
// `after` with the level's sound and the level is solved.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_155 : public Level {
    FW_CLASS(Level_155)
public:
    fw::Ref<fw::Node> before, after;   // the tapped object (a button) and what replaces it
    fw::ClipPtr audioClip;             // played when it gives way

    // The wobble: degrees and loops.
    static constexpr float kShake = 1.25f;
    static constexpr int kShakeLoops = 2;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("before", before);
        r.field("after", after);
        r.field("audioClip", audioClip);
        r.handler("Tap", &Level_155::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"before", &before},
                           {"after", &after}});
    }

    void Tap() {
        idiom::SetTappable(before, false);
        HideHint();
        fw::Ref<fw::Node> b = before, a = after;
        fw::ClipPtr clip = audioClip;
        idiom::Shake(before, kShake, kShakeLoops)->OnComplete([b, a, clip] {
            idiom::PlayClip(clip);
            idiom::Replace(b, a);
            idiom::WinCheck();
        });
    }
};

FW_REGISTER(Level_155);

}  // namespace game
