// Level_238: stranded on an island. A tap on the wood lights a signal fire whose smoke calls
// a ship to the horizon; the tap does not solve the level. A component of the template (the
// ship's drop at the shore) reports the solving step and the script runs the win check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace fw {
}  // namespace fw

namespace game {

class Level_238 : public Level {
    FW_CLASS(Level_238)
public:
    // The fire's fade in, the smoke's fade in, and the wait before hint2, seconds.
    static constexpr float kFireSeconds = 0.5f;
    static constexpr float kSmokeSeconds = 1.f;
    static constexpr float kHint2Delay = 0.25f;

    fw::Ref<fw::Node> hint1, hint2;  // the cue before the tap, the ship it calls
    fw::ClipPtr audioClip;           // the fire catching
    fw::Ref<fw::Image> fire;         // faded in by the tap
    fw::Ref<fw::Image> smoke;        // shown and faded in after the fire

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("hint1", hint1);
        r.field("hint2", hint2);
        r.field("audioClip", audioClip);
        r.field("fire", fire);
        r.field("smoke", smoke);
        r.handler("Tap", &Level_238::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report,
                    {{"hint1", &hint1}, {"hint2", &hint2}, {"fire", &fire}, {"smoke", &smoke}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void Tap() {
        idiom::Hide(hint1);
        idiom::PlayClip(audioClip);
        fw::TweenHandle lit = idiom::FadeImage(fire, 1.f, kFireSeconds);
        if (!lit) return;
        fw::Ref<Level_238> self = this;
        lit->OnComplete([self] {
            if (!self || !self->smoke) return;
            idiom::Show(self->smoke->node());
            fw::TweenHandle rising = idiom::FadeImage(self->smoke, 1.f, kSmokeSeconds);
            rising->OnComplete([self] {
                if (!self) return;
                idiom::After(self.get(), kHint2Delay, [self] {
                    if (self) idiom::Show(self->hint2);
                });
            });
        });
    }
};

FW_REGISTER(Level_238);

}  // namespace game
