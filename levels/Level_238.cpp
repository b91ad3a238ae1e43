/*
 * Tap runs a chain of timed effects, each started by the end of the one before; the win check is
 * left to OnUpdate. hint2 appears about 1.75 seconds after the tap: 0.5 for the fire, 1 for the
 * smoke and a 0.25 wait.
 */
#include "levels/Level_238.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Level_238);

void Level_238::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("hint1", hint1);
    r.field("hint2", hint2);
    r.field("audioClip", audioClip);
    r.field("fire", fire);
    r.field("smoke", smoke);
    r.handler("Tap", &Level_238::Tap);
}

void Level_238::Validate(fw::ValidationReport& report) const {
    idiom::Need(report,
                {{"hint1", &hint1}, {"hint2", &hint2}, {"fire", &fire}, {"smoke", &smoke}});
}

void Level_238::OnUpdate() {
    Level::OnUpdate();
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_238::Tap() {
    idiom::Hide(hint1);
    idiom::PlayClip(audioClip);
    fw::TweenHandle lit = idiom::FadeImage(fire, 1.f, kFireSeconds);
    // Without a tween there is nothing to hang the rest on, so smoke and hint2 stay as they are.
    if (!lit) return;
    // The callbacks run after Tap has returned, so each holds a ref and tests it before use.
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

}  // namespace game
