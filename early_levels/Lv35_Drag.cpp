/*
 * Runs a one-shot drag puzzle. Start stores where Item rests, DragItem moves it with the pointer,
 * and EndDrag either sends it back or locks it and starts the delayed ending. The verdict comes
 * from the shared flag TriggerObj::_boolObj, which is read only at the moment of release.
 */
#include "early_levels/Lv35_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv35_Drag);

void Lv35_Drag::Reflect(fw::Reflector& r) {
    r.field("Item", Item);
    r.field("Water_1", Water_1);
    r.field("Water_2", Water_2);
    r.field("ParentWater", ParentWater);
    r.field("Door1", Door1);
    r.field("Nc1", Nc1);
    r.field("Nc2", Nc2);
    r.field("rect", rect);
    r.field("v", v);
    r.handler("DragItem", &Lv35_Drag::DragItem);
    r.handler("EndDrag", &Lv35_Drag::EndDrag);
}

void Lv35_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Water_1", &Water_1}, {"Water_2", &Water_2},
                         {"ParentWater", &ParentWater}, {"Door1", &Door1}, {"Nc1", &Nc1},
                         {"Nc2", &Nc2}});
}

void Lv35_Drag::Start() {
    _boolItem = false;
    rect = idiom::RectOf(Item.get());
    // Must be read before the first drag, since EndDrag returns Item to this local x and y.
    v = idiom::DefaultPosition(Item.get());
}

void Lv35_Drag::DragItem() {
    if (_boolItem) return;
    idiom::DragFollow(Item.get());
}

void Lv35_Drag::EndDrag() {
    if (_boolItem) return;
    if (!TriggerObj::_boolObj) {
        idiom::SnapBack(Item.get(), v);
        idiom::PlayFailSound();
        return;
    }
    idiom::Swap(Water_1.get(), Water_2.get());
    // Set before the routine starts, so drag events during the wait neither move Item nor start a
    // second ending.
    _boolItem = true;
    StartRoutine(DelayItem());
}

fw::Routine Lv35_Drag::DelayItem() {
    co_await fw::WaitSeconds(kAfterSeconds);
    idiom::Show(ParentWater.get());
    idiom::SignalSolved();
    Other::_boolOther = true;
    // Water_2 came on at the drop and stays only for the wait; ParentWater is already showing when
    // it goes.
    idiom::Hide(Water_2.get());
    idiom::Hide(Door1.get());
    idiom::Swap(Nc1.get(), Nc2.get());
}

}  // namespace game
