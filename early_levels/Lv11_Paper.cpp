/*
 * Turns downward swipes into steps of a counter. Swipes::swipeD is the shared input: WantsFrame
 * asks for frames while it is up, Update lowers it and calls Pull, and Pull picks the result from
 * the count.
 */
#include "early_levels/Lv11_Paper.h"

#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv11_Paper);

void Lv11_Paper::Reflect(fw::Reflector& r) {
    r.field("k", k);
    r.field("P1", P1);
    r.field("P2", P2);
    r.field("Paper1", Paper1);
    r.field("Paper2", Paper2);
    r.field("Effect", Effect);
    r.field("audioSource", audioSource);
}

void Lv11_Paper::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"P1", &P1}, {"P2", &P2}, {"Paper1", &Paper1}, {"Paper2", &Paper2},
                         {"Effect", &Effect}});
}

void Lv11_Paper::Start() { audioSource = idiom::OwnAudioSource(this); }


fw::FrameNeed Lv11_Paper::WantsFrame() const { return fw::FrameNeed::When(Swipes::swipeD); }

void Lv11_Paper::Update() {
    if (!Swipes::swipeD) return;
    // Lowered before Pull so that one swipe counts once; left up, it would pull again on the next
    // frame.
    Swipes::swipeD = false;
    Pull();
}

void Lv11_Paper::Pull() {
    // The test uses the count before this swipe: the tenth has before = 9 and still shows Paper1,
    // the eleventh has before = 10 and shows Paper2.
    const int before = k++;
    if (before < kFirstStrip) {
        idiom::PlayOwnSound(audioSource.get());
        idiom::Show(Paper1.get());
    } else if (before < kSecondStrip) {
        idiom::PlayOwnSound(audioSource.get());
        idiom::Show(Paper2.get());
    } else {
        idiom::Swap(P1.get(), P2.get());
        idiom::Hide(Effect.get());
        idiom::SignalSolved();
    }
}

}  // namespace game
