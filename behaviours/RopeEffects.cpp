/*
 * Turns pointer input into changes of state that other behaviours read through static flags. In
 * Rotton_Cord the turning point is _boolItem: DragScord raises it once, and the chair and door
 * handlers and the delayed screen step test it before they act. RopCut looks for a link under the
 * finger, destroys it and raises MoveSwipe_1::_boolItem. Timed follow-ups run as routines, so a
 * handler returns before they finish and the state may have changed when they resume.
 */
#include "behaviours/RopeEffects.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/MoveSwipe.h"
#include "behaviours/TrueFall.h"
#include "core/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Rotton_Cord);
FW_REGISTER(RopCut);
FW_REGISTER(RotateBroom);

// --- Rotton_Cord ------------------------------------------------------------------------------

void Rotton_Cord::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("Box", Box);
    r.field("Player1", Player1);
    r.field("Player2", Player2);
    r.field("ScreenOff", ScreenOff);
    r.field("ButtonScreen", ButtonScreen);
    r.field("EffectHppy", EffectHppy);
    r.field("k", k);
    r.field("audioSource", audioSource);
    r.field("off", off);
    r.field("on", on);
    r.field("ParentChair", ParentChair);
    r.field("ParentChair_1", ParentChair_1);
    r.field("Chair", Chair);
    r.field("Door", Door);
    r.field("Door1", Door1);
    r.field("_boolItem", _boolItem);
    r.field("v", v);
    r.handler("DragScord", &Rotton_Cord::DragScord);
    r.handler("TapScreen", &Rotton_Cord::TapScreen);
    r.handler("DragChair", &Rotton_Cord::DragChair);
    r.handler("EndDragChair", &Rotton_Cord::EndDragChair);
    r.handler("TapDoor", &Rotton_Cord::TapDoor);
    r.handler("TapDoor1", &Rotton_Cord::TapDoor1);
}

void Rotton_Cord::Validate(fw::ValidationReport& report) const {
    // Requirements are grouped by handler and checked against the handlers bound on this
    // component, so a new use of a field inside a handler belongs in that handler's group too.
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "DragScord",
                   {{"Box", &Box}, {"ScreenOff", &ScreenOff}, {"ButtonScreen", &ButtonScreen},
                    {"EffectHppy", &EffectHppy}});
    idiom::NeedFor(report, bound, "TapScreen",
                   {{"audioSource", &audioSource}, {"ScreenOff", &ScreenOff}, {"Player1", &Player1},
                    {"Player2", &Player2}});
    idiom::NeedClipsFor(report, bound, "TapScreen", {{"off", &off}, {"on", &on}});
    idiom::NeedFor(report, bound, "DragChair", {{"Chair", &Chair}, {"ParentChair_1", &ParentChair_1}});
    idiom::NeedFor(report, bound, "EndDragChair", {{"Chair", &Chair}, {"ParentChair", &ParentChair}});
    idiom::NeedFor(report, bound, "TapDoor", {{"Door", &Door}, {"Door1", &Door1}});
    idiom::NeedFor(report, bound, "TapDoor1", {{"Door", &Door}, {"Door1", &Door1}});
}

void Rotton_Cord::Start() {
    // Read before a drag can move the chair, as EndDragChair snaps back to this value.
    v = idiom::DefaultPosition(Chair);
    rect = idiom::RectOf(Box);
}

void Rotton_Cord::DragScord() {
    // Drag events repeat while the finger moves, so only the first may act: k goes from 0 to 1 and
    // passes, then to 2 and returns. This relies on k starting at 0; a stored 1 would keep the
    // cord from ever reacting.
    if (++k != 1) return;
    // Raised before the routine starts, since DelayButton may be waiting from an earlier tap and
    // reads it when it resumes.
    _boolItem = true;
    if (Box) tween = fw::Tw::Rotate(Box, {0, 0, -60}, 0.68f);
    idiom::Show(ScreenOff);
    idiom::Hide(ButtonScreen);
    TrueFall::_boolTrue = true;
    StartRoutine(DelayWin());
}

fw::Routine Rotton_Cord::DelayWin() {
    // The box's turn, started in the same call, takes 0.68 s, so it has been at rest for about 0.8
    // s when the win flags go up.
    co_await fw::WaitSeconds(1.5f);
    Player::_boolPlayer = true;
    flags::Lv6_ManaHint::_boolHintOff = true;
    idiom::Hide(EffectHppy);
}

void Rotton_Cord::TapScreen() {
    idiom::PlayOwnSound(audioSource, off);
    idiom::Show(ScreenOff);
    StartRoutine(DelayButton());
}

fw::Routine Rotton_Cord::DelayButton() {
    co_await fw::WaitSeconds(1.f);
    idiom::Swap(Player1, Player2);
    // The cord may have been pulled during the wait. With a tap at 0 s and the pull at 0.4 s, this
    // test at 1 s keeps ScreenOff up, as DragScord wants it to stay.
    if (!_boolItem) idiom::Hide(ScreenOff);
    idiom::PlayOwnSound(audioSource, on);
    StartRoutine(DelayButton1());
}

fw::Routine Rotton_Cord::DelayButton1() {
    co_await fw::WaitSeconds(1.f);
    idiom::Swap(Player2, Player1);
}

void Rotton_Cord::DragChair() {
    if (!_boolItem) idiom::DragFollowWithParent(Chair, ParentChair_1);
}

void Rotton_Cord::EndDragChair() {
    if (_boolItem) return;
    idiom::PlayFailSound();
    // The home parent comes back first, because a local position such as v means the same place
    // only under the same parent.
    idiom::ReturnToHomeParent(Chair, ParentChair);
    idiom::SnapBack(Chair, v);
}

void Rotton_Cord::TapDoor() {
    // Lv6_Move's flag blocks this direction only: TapDoor1 does not test it, so Door1 can still be
    // swapped back to Door.
    if (_boolItem || flags::Lv6_Move::_bool) return;
    idiom::Swap(Door, Door1);
    idiom::PlayTapSound();
}

void Rotton_Cord::TapDoor1() {
    if (_boolItem) return;
    idiom::Swap(Door1, Door);
    idiom::PlayTapSound();
}

// --- RopCut -----------------------------------------------------------------------------------

void RopCut::Reflect(fw::Reflector& r) { r.field("slashSpeed", slash.minSpeed); }

// Decides whether Update runs at all, so this condition must be at least as wide as the tests
// inside Update, or cuts would be missed.
fw::FrameNeed RopCut::WantsFrame() const {
    return fw::FrameNeed::When(slash.Cutting(flags::Lv1_Swipe::swipe));
}

void RopCut::Update() {
    // A positive minSpeed selects the slash, and the return below keeps the plain touch test from
    // cutting as well.
    if (slash.minSpeed > 0) {
        if (fw::Node* link = slash.Step(node(), nullptr)) {
            link->Destroy();
            MoveSwipe_1::_boolItem = true;
        }
        return;
    }
    if (!fw::Input::GetMouseButton(0) || !flags::Lv1_Swipe::swipe) return;
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec2 px = fw::Input::mousePosition();
    // Without a main camera the pixel values serve as world coordinates.
    fw::Vec3 w = cam ? cam->ScreenToWorldPoint(px, 0) : fw::Vec3{px.x, px.y, 0};
    // The first link under the finger is cut; colliders with any other tag are passed over.
    for (fw::Node* hit : fw::Physics2D::OverlapPointAll({w.x, w.y})) {
        // A node already marked destroyed is passed over, so one link is not cut twice.
        if (hit->tag != "link" || hit->IsDestroyed()) continue;
        hit->Destroy();
        MoveSwipe_1::_boolItem = true;
        // One link at most is cut in a call, even where several overlap.
        return;
    }
}

// --- RotateBroom ------------------------------------------------------------------------------

void RotateBroom::Play() {
    // The loop count of -1 means endless, and Yoyo plays 2 s out and 2 s back, a period of 4 s.
    // The static handle is the way to stop it from outside; a second RotateBroom would replace it,
    // leaving the first swing out of reach.
    tween = fw::Tw::Rotate(node(), {0, 0, -93}, 2.f)->SetLoops(-1, fw::LoopType::Yoyo);
}

}  // namespace game
