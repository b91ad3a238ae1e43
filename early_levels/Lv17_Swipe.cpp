#include "early_levels/Lv17_Swipe.h"

#include "behaviours/DragIdioms.h"
#include "behaviours/Swipes.h"
#include "early_levels/Lv17_Hint.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv17_Swipe);
FW_REGISTER(Lv17_Swipe1);
FW_REGISTER(Lv17_Swipe2);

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

void Lv17_Page::FixedUpdate() {
    if (!isSound && node()->ActiveInHierarchy()) {
        idiom::PlayOwnSound(audioSource.get());
        isSound = true;
    }
    React();
}

void Lv17_Page::TurnTo(fw::Node* to) {
    idiom::Swap(I.get(), to);
    isSound = false;
}

void Lv17_Swipe::Reflect(fw::Reflector& r) {
    Lv17_Page::Reflect(r);
    r.field("I2", I2);
}

void Lv17_Swipe::Validate(fw::ValidationReport& report) const {
    Lv17_Page::Validate(report);
    idiom::Need(report, {{"I2", &I2}});
}

void Lv17_Swipe::React() {
    if (Swipes::swipeR) {
        Swipes::swipeR = false;
        Lv17_Hint::_boolHint = true;
        TurnTo(I1.get());
    }
    if (Swipes::swipeL) {
        Swipes::swipeL = false;
        Lv17_Hint::_boolHint = false;
        TurnTo(I2.get());
    }
}

void Lv17_Swipe1::React() {
    if (!Swipes::swipeL) return;
    Swipes::swipeL = false;
    Lv17_Hint::_boolHint = false;
    TurnTo(I1.get());
}

void Lv17_Swipe2::React() {
    if (!Swipes::swipeR) return;
    Swipes::swipeR = false;
    TurnTo(I1.get());
}

}  // namespace game
