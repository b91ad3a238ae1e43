/*
 * Start looks up the new parent, moves this node there and records where Cafe belongs. After that
 * two paths run side by side: TapHint solves the level once, guarded by k, while DragItem and
 * EndDrag handle the decoy and never change k or the flags.
 */
#include "early_levels/Lv31_TapHint.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/TrueFall.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv31_TapHint);

void Lv31_TapHint::Reflect(fw::Reflector& r) {
    r.field("Nc1", Nc1);
    r.field("Nc2", Nc2);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Bd1", Bd1);
    r.field("Bd2", Bd2);
    r.field("Cafe", Cafe);
    r.field("Effect", Effect);
    r.field("rect", rect);
    r.field("v", v);
    r.field("k", k);
    r.handler("TapHint", &Lv31_TapHint::TapHint);
    r.handler("DragItem", &Lv31_TapHint::DragItem);
    r.handler("EndDrag", &Lv31_TapHint::EndDrag);
}

void Lv31_TapHint::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Nc1", &Nc1}, {"Nc2", &Nc2}, {"Obj1", &Obj1}, {"Obj2", &Obj2},
                         {"Bd1", &Bd1}, {"Bd2", &Bd2}, {"Cafe", &Cafe}, {"Effect", &Effect}});
}

void Lv31_TapHint::Start() {
    fw::Node* root = node()->Root();
    // The search begins at the root, so the named node may sit in any branch. If it is absent,
    // ParentHint stays null and both reparenting steps are skipped.
    ParentHint = root ? root->FindDeep(kHintNode) : nullptr;
    if (ParentHint) node()->SetParent(ParentHint.get(), true);
    rect = idiom::RectOf(Cafe.get());
    v = idiom::DefaultPosition(Cafe.get());
}

void Lv31_TapHint::TapHint() {
    // Only the tap that finds k = 0 passes; later taps still raise k but cannot start another
    // DelayGone.
    if (k++ != 0) return;
    idiom::Swap(Nc1.get(), Nc2.get());
    idiom::Swap(Obj1.get(), Obj2.get());
    idiom::Swap(Bd1.get(), Bd2.get());
    idiom::Hide(Cafe.get());
    idiom::Hide(Effect.get());
    Player::_boolPlayer = true;
    TrueFall::_boolTrue = true;
    StartRoutine(DelayGone());
}

fw::Routine Lv31_TapHint::DelayGone() {
    co_await fw::WaitSeconds(kGoneSeconds);
    // Must stay the last step, since this component belongs to the node being destroyed.
    node()->Destroy();
}

void Lv31_TapHint::DragItem() {
    idiom::DragFollow(Cafe.get());
    if (ParentHint && Cafe) Cafe->SetParent(ParentHint.get(), true);
}

void Lv31_TapHint::EndDrag() {
    // No contact flag is consulted, so every release takes the failure path.
    idiom::SnapBack(Cafe.get(), v);
    idiom::PlayFailSound();
}

}  // namespace game
