/*
 * Small touch components: one turns the first tap on an apple into a delayed level signal, the
 * others record the path of touch 0 in their own fields. In Test the tap handler starts a routine,
 * and the end of that routine raises a static flag of ManaLevel. TestTouch and Touchs poll the
 * input in Update and branch on the touch phase, measuring later phases against the point stored
 * at Began. Touchs looks at touches only after its Drag handler has set _boolItem.
 */
#include "behaviours/TouchProbes.h"

#include "idioms/Idioms.h"
#include "behaviours/ManaLevel.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Test);
FW_REGISTER(TestTouch);
FW_REGISTER(Touchs);
FW_REGISTER(Tap);
FW_REGISTER(TapAnimal);

// --- Test -------------------------------------------------------------------------------------

void Test::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("Apple", Apple);
    r.field("Apple_1", Apple_1);
    r.field("Apple_2", Apple_2);
    r.field("animApple", animApple);
    r.field("k", k);
    r.handler("TapApp", &Test::TapApp);
    r.handler("ExitTap", &Test::ExitTap);
    r.handler("TapCord", &Test::TapCord);
    r.handler("TapApple", &Test::TapApple);
}

void Test::Validate(fw::ValidationReport& report) const {
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "TapApple", {{"Apple", &Apple}});
    // The Animator is looked up only when TapApple is bound and Apple is set, so an unset Apple is
    // never dereferenced here.
    if (bound.count("TapApple") && Apple && !Apple->GetComponent<fw::Animator>())
        report.Problem("Apple has no Animator (TapApple plays it)");
}

void Test::TapCord() { _bool = true; }

void Test::TapApple() {
    // k rises on every tap, but from 0 only the first tap makes it 1 and passes; the second makes
    // it 2 and returns, so Delay is not started twice.
    if (++k != 1) return;
    animApple = Apple ? Apple->GetComponent<fw::Animator>() : nullptr;
    if (animApple) animApple->Play("lv3_apple", false);
    // Started even when no Animator was found, so the level signal does not depend on the
    // animation.
    StartRoutine(Delay());
}

fw::Routine Test::Delay() {
    co_await fw::WaitSeconds(2.2f);
    ManaLevel::_level = true;
}

// --- TestTouch --------------------------------------------------------------------------------

void TestTouch::Reflect(fw::Reflector& r) {
    r.field("startPos", startPos);
    r.field("direction", direction);
    r.field("directionChosen", directionChosen);
}

void TestTouch::Update() {
    if (fw::Input::touchCount() < 1) return;
    fw::Touch t = fw::Input::GetTouch(0);
    fw::Vec2 at = idiom::ScreenYUp(t.position);
    switch (t.phase) {
        case fw::TouchPhase::Began:
            startPos = at;
            directionChosen = false;
            break;
        // With y up, a finger that went down at (100, 200) and is now at (130, 180) gives (30,
        // -20): right and down. Began does not reset direction, so it keeps the previous touch's
        // value until the first Moved.
        case fw::TouchPhase::Moved: direction = at - startPos; break;
        case fw::TouchPhase::Ended: directionChosen = true; break;
        default: break;
    }
}

// --- Touchs -----------------------------------------------------------------------------------

void Touchs::Reflect(fw::Reflector& r) {
    r.field("directionText", directionText);
    r.field("touchStartPosition", touchStartPosition);
    r.field("touchEndPosition", touchEndPosition);
    r.field("direction", direction);
    r.field("_boolItem", _boolItem);
    r.field("_bool", _bool);
    r.handler("Drag", &Touchs::Drag);
}

void Touchs::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"directionText", &directionText}});
}

void Touchs::Drag() { _boolItem = true; }

void Touchs::Update() {
    if (_boolItem && fw::Input::touchCount() > 0) {
        theTouch = fw::Input::GetTouch(0);
        fw::Vec2 at = idiom::ScreenYUp(theTouch.position);
        if (theTouch.phase == fw::TouchPhase::Began) {
            touchStartPosition = at;
        } else if (theTouch.phase == fw::TouchPhase::Moved || theTouch.phase == fw::TouchPhase::Ended) {
            touchEndPosition = at;
            // The comparison is exact, so a difference on either axis counts as movement, and a
            // finger back on its starting point gives false again.
            _bool = touchEndPosition.x != touchStartPosition.x || touchEndPosition.y != touchStartPosition.y;
        }
    }
    if (directionText) directionText->text = direction;
}

}  // namespace game
