/*
 * Answers the shared hint flag, flags::GamePlay::_boolHint, by showing hint pictures or, in
 * ManaHint_2, by finishing the level outright. Solving code elsewhere, such as MoveSwipe, raises a
 * class's _boolHintOff, and that class's next update hides the pictures again. ManaHint and
 * ManaHint_3 share SwitchHint, while ManaHint_1 keeps the hint flag up so that it can change
 * pictures between stages. Flags are lowered by the component that acts on them, so one raise is
 * answered once. HintMove stands apart: it starts an endless tween and reads no flags.
 */
#include "behaviours/Hints.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/TrueFall.h"
#include "core/Flags.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(ManaHint);
FW_REGISTER(ManaHint_1);
FW_REGISTER(ManaHint_2);
FW_REGISTER(ManaHint_3);
FW_REGISTER(HintMove);

using idiom::Hide;
using idiom::Show;

namespace {
// The plain switch: the HUD's hint flag shows `hints` (and is used up); the class's own
// hint-off flag hides them, and `alsoHide` with them.
void SwitchHint(fw::Node* hints, bool& hintOff, fw::Node* alsoHide = nullptr) {
    // Showing comes before hiding, so with both flags up in one update the hint ends hidden and
    // both flags are used up.
    if (flags::GamePlay::_boolHint) {
        Show(hints);
        flags::GamePlay::_boolHint = false;
    }
    if (hintOff) {
        Hide(hints);
        Hide(alsoHide);
        hintOff = false;
    }
}
}  // namespace

// --- ManaHint --------------------------------------------------------------------------------

void ManaHint::Reflect(fw::Reflector& r) { r.field("Hints", Hints); }

void ManaHint::Validate(fw::ValidationReport& report) const { idiom::Need(report, {{"Hints", &Hints}}); }

void ManaHint::Start() { flags::ManaHint::ClearAtStart(); }

void ManaHint::Update() { SwitchHint(Hints.get(), _boolHintOff); }

// --- ManaHint_1 ------------------------------------------------------------------------------

void ManaHint_1::Reflect(fw::Reflector& r) {
    r.field("Hints", Hints);
    r.field("Hints1", Hints1);
    r.field("Hints2", Hints2);
}

void ManaHint_1::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Hints", &Hints}, {"Hints1", &Hints1}, {"Hints2", &Hints2}});
}

void ManaHint_1::Start() {
    flags::ManaHint_1::ClearAtStart();
}

void ManaHint_1::Update() {
    // The hint flag stays up while the hint is shown, so the picture follows the stages.
    seen_ = Seen();
    // seen_ was refreshed before this return, so WantsFrame stops asking for frames even when a
    // change of flags led to no work.
    if (!flags::GamePlay::_boolHint) return;
    // _boolHint2 counts only once _boolHint1 is up. Seen() of 1 shows Hints, 3 shows Hints1 and 7
    // shows Hints2, but 5 still shows Hints.
    if (!_boolHint1) {
        Show(Hints.get());
    } else if (_boolHint2) {
        Hide(Hints.get());
        Hide(Hints1.get());
        Show(Hints2.get());
    } else {
        Hide(Hints.get());
        Show(Hints1.get());
    }
    if (_boolHintOff) {
        Hide(Hints1.get());
        Hide(Hints2.get());
        flags::GamePlay::_boolHint = false;
        _boolHintOff = false;
    }
    // Taken again because the block above may have lowered two flags. Entering with 11 (hint,
    // _boolHint1, hint off) leaves 2, and an old 11 in seen_ would ask for one more update.
    seen_ = Seen();
}

// --- ManaHint_2 ------------------------------------------------------------------------------

void ManaHint_2::Reflect(fw::Reflector& r) {
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
}

void ManaHint_2::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj1", &Obj1}, {"Obj2", &Obj2}});
}

void ManaHint_2::FixedUpdate() {
    if (!flags::GamePlay::_boolHint) return;
    idiom::Swap(Obj1.get(), Obj2.get());
    // The same two success flags that MoveSwipe_1 raises when its move is made.
    Player::_boolPlayer = true;
    TrueFall::_boolTrue = true;
    flags::GamePlay::_boolHint = false;
}

// --- ManaHint_3 ------------------------------------------------------------------------------

void ManaHint_3::Reflect(fw::Reflector& r) {
    r.field("Hints", Hints);
    r.field("I_Hint", I_Hint);
}

void ManaHint_3::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Hints", &Hints}, {"I_Hint", &I_Hint}});
}

void ManaHint_3::Start() { flags::ManaHint_3::ClearAtStart(); }

// I_Hint is only ever hidden here; raising the hint flag shows Hints alone.
void ManaHint_3::FixedUpdate() { SwitchHint(Hints.get(), _boolHintOff, I_Hint.get()); }

// --- HintMove --------------------------------------------------------------------------------

void HintMove::Reflect(fw::Reflector& r) {
    r.field("Pos", Pos);
    r.field("t", t);
    r.field("rect", rect);
}

void HintMove::Validate(fw::ValidationReport& report) const {
    if (t <= 0) report.Problem("t must be more than 0 seconds");
}

void HintMove::Start() {
    rect = idiom::RectOf(node());
    // Pos and t are read once, here. Restart makes each pass jump back instead of returning
    // smoothly: from x 0 to a Pos.x of 100, the node goes 0 to 100, then starts at 0 again.
    fw::Tw::LocalMove(node(), {Pos.x, Pos.y, 0}, t)->SetLoops(-1, fw::LoopType::Restart);
}

}  // namespace game
