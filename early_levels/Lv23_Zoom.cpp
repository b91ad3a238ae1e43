/*
 * Runs a puppy drag beside the inherited pinch. EndDrag either sends Dog1 straight back or, on
 * contact, swaps it for Dog2 and starts DelayDog, which undoes the swap later. The drag never
 * touches _boolItem, so it cannot finish the level.
 */
#include "early_levels/Lv23_Zoom.h"

#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv23_Zoom);

void Lv23_Zoom::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("Dog1", Dog1);
    r.field("Dog2", Dog2);
    r.field("ParentDog", ParentDog);
    r.field("ParentDog1", ParentDog1);
    r.field("Cord", Cord);
    r.field("rect1", rect1);
    r.field("v", v);
    r.field("audioSource", audioSource);
    r.field("k", k);
    r.handler("DragItem", &Lv23_Zoom::DragItem);
    r.handler("EndDrag", &Lv23_Zoom::EndDrag);
}

void Lv23_Zoom::Validate(fw::ValidationReport& report) const {
    EarlyPinch::Validate(report);
    auto bound = idiom::BoundHandlers(this);
    // Dog1 and the other drag nodes are required only where a handler that uses them is bound.
    idiom::NeedFor(report, bound, "DragItem", {{"Dog1", &Dog1}, {"ParentDog1", &ParentDog1}});
    idiom::NeedFor(report, bound, "EndDrag",
                   {{"Dog1", &Dog1}, {"Dog2", &Dog2}, {"ParentDog", &ParentDog}, {"Cord", &Cord}});
}

void Lv23_Zoom::Start() {
    EarlyPinch::Start();
    rect1 = idiom::RectOf(Dog1.get());
    v = idiom::DefaultPosition(Dog1.get());
    audioSource = idiom::OwnAudioSource(this);
}

void Lv23_Zoom::DragItem() { idiom::DragFollowWithParent(Dog1.get(), ParentDog1.get()); }

void Lv23_Zoom::EndDrag() {
    // The parent is restored before any snap back, because v is a local position and would mean
    // another place under ParentDog1.
    idiom::ReturnToHomeParent(Dog1.get(), ParentDog.get());
    if (!TriggerObj::_boolObj) {
        idiom::SnapBack(Dog1.get(), v);
        idiom::PlayFailSound();
        return;
    }
    idiom::PlayOwnSound(audioSource.get());
    idiom::Hide(Dog1.get());
    idiom::Hide(Cord.get());
    idiom::Show(Dog2.get());
    StartRoutine(DelayDog());
}

fw::Routine Lv23_Zoom::DelayDog() {
    co_await fw::WaitSeconds(kPlaySeconds);
    // Back home, away from the toy: the contact it was hidden in is over.
    TriggerObj::_boolObj = false;
    // Dog1 is moved while still hidden, so it reappears at its start position and is not seen
    // jumping there from the toy.
    idiom::SnapBack(Dog1.get(), v);
    idiom::Show(Cord.get());
    idiom::Show(Dog1.get());
    idiom::Hide(Dog2.get());
}

}  // namespace game
