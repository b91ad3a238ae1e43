/*
 * Turns the shared tracker's swipeDelta into a left or right decision each frame. In both classes
 * Track runs before test, so the decision uses this frame's delta. ViewDarg_1 then acts as a small
 * state machine: swipe starts the growth, and _boolDum ends it once the slide has begun.
 */
#include "behaviours/ViewDrag.h"

#include "idioms/Idioms.h"
#include "behaviours/ManaLevel.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(ViewDrag);
FW_REGISTER(ViewDarg_1);

// --- ViewDrag ---------------------------------------------------------------------------------

void ViewDrag::Reflect(fw::Reflector& r) {
    ReflectTracker(r, Form::View);
}

void ViewDrag::Start() { flags::ViewDrag::ClearAtStart(); }

void ViewDrag::Update() {
    Track(false);
    test();
}

void ViewDrag::test() {
    SwipeDir d = HorizontalSwipe(swipeDelta);
    if (d == SwipeDir::None) return;
    swipe = true;
    fw::Log::Info(SwipeText(d));
}

// --- ViewDarg_1 -------------------------------------------------------------------------------

void ViewDarg_1::Reflect(fw::Reflector& r) {
    ReflectTracker(r, Form::Relay);
    r.field("swipe", swipe);
}

void ViewDarg_1::Start() {
    _boolDum = false;
    rect = idiom::RectOf(node());
}

void ViewDarg_1::Update() {
    Track();
    test();
    if (_boolDum || !swipe) return;
    // From a width of 380 the frames give 390, 400 and 410, and the fourth frame starts the slide.
    // Without a rectangle the slide starts at once.
    if (rect && rect->Size().x <= 400) {
        rect->SetSize(rect->Size() + fw::Vec2{10, 10});
        return;
    }
    fw::Tw::LocalMove(node(), {181, -129, 0}, 1.5f);
    StartRoutine(Delay());
    // Blocks later frames from starting the slide and Delay again. Delay ends after 1 s, so the
    // level flag goes up while the 1.5 s slide is still running.
    _boolDum = true;
}

void ViewDarg_1::test() {
    SwipeDir d = HorizontalSwipe(swipeDelta);
    if (d == SwipeDir::None) return;
    Publish(d);
    swipe = true;
}

fw::Routine ViewDarg_1::Delay() {
    co_await fw::WaitSeconds(1.f);
    swipe = false;
    ManaLevel::_level = true;
}

}  // namespace game
