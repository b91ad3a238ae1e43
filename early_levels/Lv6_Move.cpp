/*
 * Waits for the shared flag Swipes::swipeR and then changes the scene in a single physics step.
 * WantsFrame and FixedUpdate test the same condition, so steps are asked for only while there is
 * work, and _boolItem ends that after one run.
 */
#include "early_levels/Lv6_Move.h"

#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "early_levels/Lv6_ManaHint.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv6_Move);

void Lv6_Move::Reflect(fw::Reflector& r) {
    r.field("Cabinet", Cabinet);
    r.field("Pos", Pos);
    r.field("Pos1", Pos1);
    r.field("t", t);
    r.field("Button_Socket", Button_Socket);
    r.field("Door1", Door1);
    r.field("Door2", Door2);
    r.field("_test", _test);
    r.field("rect", rect);
}

void Lv6_Move::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cabinet", &Cabinet}, {"Button_Socket", &Button_Socket},
                         {"Door1", &Door1}, {"Door2", &Door2}});
    if (t < 0) report.Problem("t must not be negative");
}

void Lv6_Move::Start() {
    flags::Lv6_Move::ClearAtStart();
    _boolItem = false;
    rect = idiom::RectOf(Cabinet.get());
}


// Keep this the exact opposite of the early return in FixedUpdate; a narrower condition here could
// leave a swipe waiting.
fw::FrameNeed Lv6_Move::WantsFrame() const { return fw::FrameNeed::When(!_boolItem && Swipes::swipeR); }

void Lv6_Move::FixedUpdate() {
    if (_boolItem || !Swipes::swipeR) return;
    _boolItem = true;
    _bool = true;
    idiom::Show(Door1.get());
    idiom::Hide(Door2.get());
    // Only the slide takes t seconds. The socket, the doors and the hint change at once, before
    // the cabinet has arrived.
    if (Cabinet) fw::Tw::LocalMove(Cabinet.get(), fw::Vec3{Pos.x, Pos.y, 0}, t);
    idiom::Show(Button_Socket.get());
    Lv6_ManaHint::_boolHint = true;
    // Uses the swipe up: code that reads the shared flag later no longer sees it.
    Swipes::swipeR = false;
}

}  // namespace game
