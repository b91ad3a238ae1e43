/*
 * A drag handler pair shares _boolItem as a lock and v as the place to return to, both set in
 * Start. EndDragItem tests the lock first, then TriggerObj's contact flag, and only a successful
 * drop sets the lock. The picture change is split: part happens at release, the rest in DelayItem.
 */
#include "early_levels/Lv29_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv29_Drag);

void Lv29_Drag::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Glass1", Glass1);
    r.field("Glass2", Glass2);
    r.field("Oth1", Oth1);
    r.field("Oth2", Oth2);
    r.field("rect", rect);
    r.field("v", v);
    r.handler("DragItem", &Lv29_Drag::DragItem);
    r.handler("EndDragItem", &Lv29_Drag::EndDragItem);
}

void Lv29_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Obj1", &Obj1}, {"Obj2", &Obj2}, {"Glass1", &Glass1},
                         {"Glass2", &Glass2}, {"Oth1", &Oth1}, {"Oth2", &Oth2}});
}

void Lv29_Drag::Start() {
    _boolItem = false;
    rect = idiom::RectOf(Obj.get());
    v = idiom::DefaultPosition(Obj.get());
}

void Lv29_Drag::DragItem() {
    if (_boolItem) return;
    idiom::DragFollow(Obj.get());
}

void Lv29_Drag::EndDragItem() {
    // The lock covers the release as well as the following, so a second release can neither snap
    // Obj back nor start DelayItem again.
    if (_boolItem) return;
    if (!TriggerObj::_boolObj) {
        idiom::SnapBack(Obj.get(), v);
        idiom::PlayFailSound();
        return;
    }
    if (Obj) Obj->localPosition = kPlace;
    idiom::Hide(Obj.get());
    idiom::Show(Obj1.get());
    idiom::Hide(Obj2.get());
    _boolItem = true;
    idiom::SignalSolved();
    Other::_boolOther = true;
    StartRoutine(DelayItem());
}

fw::Routine Lv29_Drag::DelayItem() {
    // Only the glass and Oth pairs wait: a drop at 3.0 s shows Obj1 at once and swaps these at 4.2
    // s.
    co_await fw::WaitSeconds(kAfterSeconds);
    idiom::Swap(Glass1.get(), Glass2.get());
    idiom::Swap(Oth1.get(), Oth2.get());
}

}  // namespace game
