/*
 * Waits for a vertical swipe flag, then does everything in one FixedUpdate and leaves only the
 * swap to a timed routine. _boolItem closes both WantsFrame and FixedUpdate afterwards.
 */
#include "early_levels/Lv26_Swipe.h"

#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv26_Swipe);

void Lv26_Swipe::Reflect(fw::Reflector& r) {
    r.field("Tam", Tam);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Effect", Effect);
    r.field("rect", rect);
}

void Lv26_Swipe::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Tam", &Tam}, {"Obj1", &Obj1}, {"Obj2", &Obj2}, {"Effect", &Effect}});
}

void Lv26_Swipe::Start() {
    _boolItem = false;
    rect = idiom::RectOf(Tam.get());
}


// This must stay the same test as the one opening FixedUpdate, or a swipe could go without the
// frame that handles it.
fw::FrameNeed Lv26_Swipe::WantsFrame() const { return fw::FrameNeed::When(!_boolItem && (Swipes::swipeU || Swipes::swipeD)); }

void Lv26_Swipe::FixedUpdate() {
    if (_boolItem || !(Swipes::swipeU || Swipes::swipeD)) return;
    // If both flags are up, the upward swipe wins.
    if (Tam) Tam->localPosition = Swipes::swipeU ? kTop : kBottom;
    idiom::Hide(Effect.get());
    idiom::SignalSolved();
    // Both are taken down, so this swipe is not left for another reader.
    Swipes::swipeU = Swipes::swipeD = false;
    _boolItem = true;
    StartRoutine(DelayItem());
}

fw::Routine Lv26_Swipe::DelayItem() {
    co_await fw::WaitSeconds(kAfterSeconds);
    idiom::Swap(Obj1.get(), Obj2.get());
}

}  // namespace game
