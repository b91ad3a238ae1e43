/*
 * Runs a drop that succeeds once, with _boolItem as the lock. Start records the home position,
 * DragItem moves Item, and EndDrag reads the class-wide contact flag TriggerObj::_boolObj to
 * choose between snapping back and locking. After the lock both handlers return at once, so the
 * drop's effects and the Later routine are not started a second time.
 */
#include "early_levels/EarlyTriggerDrop.h"

#include "behaviours/Characters.h"
#include "behaviours/Triggers.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(EarlyTriggerDrop);

void EarlyTriggerDrop::Reflect(fw::Reflector& r) {
    r.field("Item", Item);
    r.field("hideOnDrop", hideOnDrop);
    r.field("showOnDrop", showOnDrop);
    r.field("hideLater", hideLater);
    r.field("showLater", showLater);
    r.field("place", place);
    r.field("placeAt", placeAt);
    r.field("delay", delay);
    r.field("solveLater", solveLater);
    r.field("rect", rect);
    r.field("v", v);
    r.handler("DragItem", &EarlyTriggerDrop::DragItem);
    r.handler("EndDrag", &EarlyTriggerDrop::EndDrag);
}

void EarlyTriggerDrop::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}});
}

void EarlyTriggerDrop::Start() {
    _boolItem = false;
    rect = idiom::RectOf(Item.get());
    v = idiom::DefaultPosition(Item.get());
}

void EarlyTriggerDrop::DragItem() {
    if (_boolItem) return;
    idiom::DragFollow(Item.get());
}

void EarlyTriggerDrop::HideShow(const std::vector<fw::Ref<fw::Node>>& hide,
                     const std::vector<fw::Ref<fw::Node>>& show) {
    // Hiding goes first, so a node named in both lists ends up shown.
    for (const auto& n : hide) idiom::Hide(n.get());
    for (const auto& n : show) idiom::Show(n.get());
}

void EarlyTriggerDrop::Solve() {
    idiom::SignalSolved();
    Other::_boolOther = true;
}

void EarlyTriggerDrop::EndDrag() {
    if (_boolItem) return;
    if (!TriggerObj::_boolObj) {
        idiom::SnapBack(Item.get(), v);
        idiom::PlayFailSound();
        return;
    }
    // With place off, Item stays where the finger let it go.
    if (place && Item) Item->localPosition = placeAt;
    HideShow(hideOnDrop, showOnDrop);
    _boolItem = true;
    if (!solveLater) Solve();
    StartRoutine(Later());
}

fw::Routine EarlyTriggerDrop::Later() {
    // With delay 1 and solveLater on, the lists change one second after the drop and the ending
    // flags rise right after them.
    co_await fw::WaitSeconds(delay);
    HideShow(hideLater, showLater);
    if (solveLater) Solve();
}

}  // namespace game
