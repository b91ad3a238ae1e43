/*
 * Start records the resting position that EndDragItem1 needs to send Item back, so it must run
 * before the first drag ends. DragItem1 and EndDragItem1 are the registered handlers, and
 * TriggerObj::_boolObj decides between them and the solved path. Success finishes in DelayMouse, a
 * routine that outlives the handler call.
 */
#include "early_levels/Lv28_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv28_Drag);

void Lv28_Drag::Reflect(fw::Reflector& r) {
    r.field("Item", Item);
    r.field("Mouse", Mouse);
    r.field("rect", rect);
    r.field("v", v);
    r.handler("DragItem1", &Lv28_Drag::DragItem1);
    r.handler("EndDragItem1", &Lv28_Drag::EndDragItem1);
}

void Lv28_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Mouse", &Mouse}});
}

void Lv28_Drag::Start() {
    _boolItem = false;
    rect = idiom::RectOf(Item.get());
    v = idiom::DefaultPosition(Item.get());
}

void Lv28_Drag::DragItem1() {
    if (_boolItem) return;
    idiom::DragFollow(Item.get());
}

void Lv28_Drag::EndDragItem1() {
    // The contact flag is static state owned by TriggerObj and is read only at release, so contact
    // made and lost during the drag has no effect.
    if (!TriggerObj::_boolObj) {
        idiom::SnapBack(Item.get(), v);
        return;
    }
    if (Item) Item->localPosition = kPlace;
    _boolItem = true;
    idiom::SignalSolved();
    Other::_boolOther = true;
    StartRoutine(DelayMouse());
}

fw::Routine Lv28_Drag::DelayMouse() {
    co_await fw::WaitSeconds(kMouseSeconds);
    idiom::Show(Mouse.get());
}

}  // namespace game
