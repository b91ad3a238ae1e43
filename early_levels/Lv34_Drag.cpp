/*
 * Dragging and contacts work together: DragItem moves Item, and OnTriggerEnter2D counts and grows
 * it on the way. The count in k decides whether touching the "other" tag wins. _boolItem then
 * shuts both methods. The static fish flags carry progress to Lv34_Hints.
 */
#include "early_levels/Lv34_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/TrueFall.h"
#include "early_levels/Lv34_Hints.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv34_Drag);

void Lv34_Drag::Reflect(fw::Reflector& r) {
    r.field("Item", Item);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Obj3", Obj3);
    r.field("FishSmall", FishSmall);
    r.field("FishBig", FishBig);
    r.field("Effect", Effect);
    r.field("rect", rect);
    r.field("v", v);
    r.field("k", k);
    r.field("_boolItem", _boolItem);
    r.field("audioSource", audioSource);
    r.handler("DragItem", &Lv34_Drag::DragItem);
}

void Lv34_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Obj1", &Obj1}, {"Obj2", &Obj2}, {"Obj3", &Obj3},
                         {"FishSmall", &FishSmall}, {"FishBig", &FishBig}, {"Effect", &Effect}});
}

void Lv34_Drag::Start() {
    flags::Lv34_Drag::ClearAtStart();
    _boolItem = false;
    rect = idiom::RectOf(Item.get());
    if (Item) v = Item->localPosition;
    audioSource = idiom::OwnAudioSource(this);
}

void Lv34_Drag::DragItem() {
    if (_boolItem) return;
    // v is the position saved in Start, not the current one, so this decides once for the whole
    // level: a start at y = 100 can be dragged up to 300, a start at 300 never moves. Both bounds
    // are included.
    if (v.y < kBandLow || v.y > kBandHigh) return;
    idiom::DragFollow(Item.get());
}

void Lv34_Drag::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (_boolItem) return;
    if (c.otherTag == "fish") {
        ++k;
        // Growth is added, not multiplied: a scale of 1 becomes 1.8 after four fish. Z is left
        // alone.
        if (Item) Item->localScale = Item->localScale + fw::Vec3{kGrow, kGrow, 0};
    }
    // The test is for equality, so k = 3 and k = 5 both fail.
    if (c.otherTag == "other" && k == kFishNeeded) {
        _boolItem = true;
        idiom::Hide(Obj1.get());
        idiom::Show(Obj2.get());
        idiom::Show(Obj3.get());
        idiom::Swap(FishSmall.get(), FishBig.get());
        idiom::Hide(Effect.get());
        Player::_boolPlayer = true;
        Lv34_Hints::_boolHintOff = true;
        TrueFall::_boolTrue = true;
    }
    // The two arrays are matched by index and must keep the same order. Names are tested apart
    // from tags, so a contact needs the "fish" tag to count and one of these names to raise a
    // flag.
    bool* flags[] = {&_boolFish1, &_boolFish2, &_boolFish3, &_boolFish4};
    const char* names[] = {"Fish1", "Fish2", "Fish3", "Fish4"};
    for (int i = 0; i < 4; ++i) {
        if (c.otherName != names[i]) continue;
        *flags[i] = true;
        idiom::PlayOwnSound(audioSource.get());
    }
}

}  // namespace game
