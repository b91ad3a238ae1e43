/*
 * Trigger contacts keep _bool up to date while DragItem moves Obj, and ExitDragItem reads it at
 * the drop to choose between going back and solving. Solving sets _boolItem, which locks both drag
 * handlers, and leaves the final swap to DelayItem.
 */
#include "early_levels/Lv26_DragLimit.h"

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv26_DragLimit);

void Lv26_DragLimit::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("rect", rect);
    r.field("v", v);
    r.field("_bool", _bool);
    r.handler("DragItem", &Lv26_DragLimit::DragItem);
    r.handler("ExitDragItem", &Lv26_DragLimit::ExitDragItem);
}

void Lv26_DragLimit::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Obj1", &Obj1}, {"Obj2", &Obj2}});
}

void Lv26_DragLimit::Start() {
    _bool = _boolItem = false;
    rect = idiom::RectOf(Obj.get());
    v = idiom::DefaultPosition(Obj.get());
}

void Lv26_DragLimit::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag == "other") _bool = true;
}

void Lv26_DragLimit::OnTriggerExit2D(const fw::Contact2D& c) {
    if (c.otherTag == "other") _bool = false;
}

void Lv26_DragLimit::DragItem() {
    if (_boolItem || !Obj) return;
    const fw::Vec3 p = Obj->Position();
    // Only y comes from the pointer: with Obj at (2, 1, 0) and the finger at (5, 3) it goes to (2,
    // 3, 0).
    Obj->SetPosition({p.x, idiom::PointerWorld().y, p.z});
}

void Lv26_DragLimit::ExitDragItem() {
    if (_boolItem) return;
    if (!_bool) {
        idiom::SnapBack(Obj.get(), v);
        idiom::PlayFailSound();
        return;
    }
    // Locked before the wait begins, so Obj cannot be dragged off or solved again during the 1.3
    // seconds.
    _boolItem = true;
    idiom::SignalSolved();
    StartRoutine(DelayItem());
}

fw::Routine Lv26_DragLimit::DelayItem() {
    co_await fw::WaitSeconds(kAfterSeconds);
    idiom::Swap(Obj1.get(), Obj2.get());
}

}  // namespace game
