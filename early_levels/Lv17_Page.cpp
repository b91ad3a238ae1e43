/*
 * Gives each page its sound and then its swipe handling, once per physics step. isSound links the
 * two: FixedUpdate sets it after playing, and TurnTo clears it.
 */
#include "early_levels/Lv17_Page.h"

#include "core/Flags.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

namespace game {

void Lv17_Page::Reflect(fw::Reflector& r) {
    r.field("I", I);
    r.field("I1", I1);
    r.field("isSound", isSound);
    r.field("audioSource", audioSource);
}

void Lv17_Page::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"I", &I}, {"I1", &I1}});
}

void Lv17_Page::Start() { audioSource = idiom::OwnAudioSource(this); }

fw::FrameNeed Lv17_Page::WantsFrame() const {
    // Once the sound has played, only a raised swipe flag calls for a frame.
    return fw::FrameNeed::When(!isSound || flags::Swipes::Any());
}

void Lv17_Page::FixedUpdate() {
    if (!isSound && node()->ActiveInHierarchy()) {
        idiom::PlayOwnSound(audioSource.get());
        isSound = true;
    }
    React();
}

void Lv17_Page::TurnTo(fw::Node* to) {
    idiom::Swap(I.get(), to);
    // Cleared while leaving; the ActiveInHierarchy test in FixedUpdate holds the sound back until
    // the page is shown again.
    isSound = false;
}

}  // namespace game
