/*
 * Steps through the book's states by a tap count: two wobbles, then the fall with sound and ending
 * flags. The decoy drag shares nothing with that count and always ends in a snap back.
 */
#include "early_levels/Lv25_TapBook.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv25_TapBook);

void Lv25_TapBook::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Pent", Pent);
    r.field("rect", rect);
    r.field("v", v);
    r.field("k", k);
    r.field("audioSource", audioSource);
    r.handler("TapBook", &Lv25_TapBook::TapBook);
    r.handler("DragItem", &Lv25_TapBook::DragItem);
    r.handler("EndDrag", &Lv25_TapBook::EndDrag);
}

void Lv25_TapBook::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Obj1", &Obj1}});
    idiom::NeedFor(report, idiom::BoundHandlers(this), "DragItem", {{"Pent", &Pent}});
}

void Lv25_TapBook::Start() {
    rect = idiom::RectOf(Obj.get());
    v = idiom::DefaultPosition(Pent.get());
    audioSource = idiom::OwnAudioSource(this);
}

void Lv25_TapBook::TapBook() {
    idiom::PlayTapSound();
    const int tap = k++;
    // The first wobble swings between 25 and 18 degrees, the second between 29 and 15, twice as
    // wide: 14 degrees against 7.
    if (tap == 0) idiom::RockZ(Obj.get(), 25, 18, kLean, kStep, kLoops);
    else if (tap == 1) idiom::RockZ(Obj.get(), 29, 15, kLean, kStep, kLoops);
    // k is already raised here, so 3 is the third tap. Testing for equality keeps a fourth tap
    // from signalling the ending again.
    if (k != 3) return;
    idiom::PlayOwnSound(audioSource.get(), nullptr, true);
    Other::_boolOther = true;
    idiom::SignalSolved();
    idiom::Swap(Obj.get(), Obj1.get());
}

void Lv25_TapBook::DragItem() { idiom::DragFollow(Pent.get()); }

void Lv25_TapBook::EndDrag() {
    idiom::SnapBack(Pent.get(), v);
    idiom::PlayFailSound();
}

}  // namespace game
