/*
 * Plays a three-step animation for each of two buttons, with one counter per button. Each handler
 * takes its counter's old value as the step number, rejects values above 2, and passes the step to
 * Step with its own pair of rectangles. Start must have filled those rectangles, as Step skips an
 * empty one. Only Lv15_TapButton goes on to signal the solution, on its last step.
 */
#include "early_levels/Lv15_Button.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv15_Button);

void Lv15_Button::Reflect(fw::Reflector& r) {
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("Obj3", Obj3);
    r.field("Obj4", Obj4);
    r.field("Obj5", Obj5);
    r.field("Effect", Effect);
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("rect2", rect2);
    r.field("rect3", rect3);
    r.field("Scale1", Scale1);
    r.field("Scale2", Scale2);
    r.field("Scale3", Scale3);
    r.field("Rotion1", Rotion1);
    r.field("Rotion2", Rotion2);
    r.field("Rotion3", Rotion3);
    r.field("t", t);
    r.field("t1", t1);
    r.field("k", k);
    r.field("k1", k1);
    r.field("audioSource", audioSource);
    r.handler("Lv15_TapButton", &Lv15_Button::Lv15_TapButton);
    r.handler("Lv15_TapButton1", &Lv15_Button::Lv15_TapButton1);
}

void Lv15_Button::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}, {"Obj1", &Obj1}, {"Obj2", &Obj2}, {"Obj3", &Obj3},
                         {"Obj4", &Obj4}, {"Obj5", &Obj5}, {"Effect", &Effect}});
    if (t < 0 || t1 < 0) report.Problem("t and t1 must not be negative");
}

void Lv15_Button::Start() {
    rect = idiom::RectOf(Obj.get());
    rect1 = idiom::RectOf(Obj3.get());
    rect2 = idiom::RectOf(Obj4.get());
    rect3 = idiom::RectOf(Obj5.get());
    audioSource = idiom::OwnAudioSource(this);
}

// tap counts from 0, and any value other than 0 or 1 picks the third set, so the callers turn away
// taps above 2 first. For tap = 1 it uses Scale2 and Rotion2. The scales hold only x and y; z is
// tweened to 0.
void Lv15_Button::Step(int tap, fw::RectTransform* grow, fw::RectTransform* turn) {
    const fw::Vec2 s = tap == 0 ? Scale1 : tap == 1 ? Scale2 : Scale3;
    const fw::Vec3 a = tap == 0 ? Rotion1 : tap == 1 ? Rotion2 : Rotion3;
    if (grow) fw::Tw::Scale(grow->node(), fw::Vec3{s.x, s.y, 0}, t);
    if (turn) fw::Tw::Rotate(turn->node(), a, t1);
}

void Lv15_Button::Lv15_TapButton() {
    // Read before the increment: the third tap has tap = 2 and leaves k at 3, which stops every
    // later tap at the next line.
    const int tap = k;
    if (tap > 2) return;
    ++k;
    if (tap < 2) {
        Step(tap, rect.get(), rect1.get());
        idiom::PlayOwnSound(audioSource.get());
        return;
    }
    idiom::PlayOwnSound(audioSource.get());
    Step(tap, rect.get(), rect1.get());
    idiom::Swap(Obj1.get(), Obj2.get());
    idiom::Hide(Effect.get());
    idiom::SignalSolved();
}

void Lv15_Button::Lv15_TapButton1() {
    const int tap = k1;
    if (tap > 2) return;
    ++k1;
    idiom::PlayOwnSound(audioSource.get());
    // Obj4 is shown before Step starts its first scaling, so the growth can be seen.
    if (tap == 0) idiom::Show(Obj4.get());
    Step(tap, rect2.get(), rect3.get());
}

}  // namespace game
