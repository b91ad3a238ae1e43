/*
 * Start stores the return position and opens the lock; DragItem and EndDrag then work only while
 * _boolItem is false. At release TriggerObj's contact flag picks between going back and solving.
 * Solving closes the lock before starting DelayItem, which makes the last picture change.
 */
#include "early_levels/Lv33_Drag.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv33_Drag);

void Lv33_Drag::Reflect(fw::Reflector& r) {
    r.field("Item", Item);
    r.field("Stone1", Stone1);
    r.field("Stone2", Stone2);
    r.field("Image1", Image1);
    r.field("Image2", Image2);
    r.field("rect", rect);
    r.field("v", v);
    r.handler("DragItem", &Lv33_Drag::DragItem);
    r.handler("EndDrag", &Lv33_Drag::EndDrag);
}

void Lv33_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}, {"Stone1", &Stone1}, {"Stone2", &Stone2},
                         {"Image1", &Image1}, {"Image2", &Image2}});
}

void Lv33_Drag::Start() {
    _boolItem = false;
    rect = idiom::RectOf(Item.get());
    v = idiom::DefaultPosition(Item.get());
}

void Lv33_Drag::DragItem() {
    if (_boolItem) return;
    idiom::DragFollow(Item.get());
}

void Lv33_Drag::EndDrag() {
    // Keeps a solved Item in place: without this test, a later release with the contact flag down
    // would send it back to v.
    if (_boolItem) return;
    if (!TriggerObj::_boolObj) {
        idiom::SnapBack(Item.get(), v);
        idiom::PlayFailSound();
        return;
    }
    // The null test guards only the placement; the pictures and flags that follow do not depend on
    // Item.
    if (Item) Item->localPosition = kPlace;
    idiom::Swap(Stone1.get(), Stone2.get());
    idiom::Hide(Image1.get());
    _boolItem = true;
    idiom::SignalSolved();
    Other::_boolOther = true;
    StartRoutine(DelayItem());
}

fw::Routine Lv33_Drag::DelayItem() {
    co_await fw::WaitSeconds(kAfterSeconds);
    // Image1 is hidden at release and Image2 appears only here, so for 0.8 s neither is put on
    // show by this script.
    idiom::Show(Image2.get());
}

}  // namespace game
