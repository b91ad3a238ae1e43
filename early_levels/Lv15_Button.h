// Lv15_Button: level 15's two buttons that look alike. Each tap on the right one (up to
// three) scales Obj to the next of Scale1-3 over t seconds and turns Obj3 to the next of
// Rotion1-3 over t1 seconds; the third also swaps Obj1 for Obj2, hides Effect and raises the
// ending flags. The decoy does the same to Obj4 and Obj5 (its first tap also shows Obj4) and
// never solves anything. Taps past the third do nothing; each counted tap plays the own sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Lv15_Button : public fw::Component {
    FW_CLASS(Lv15_Button)
public:
    fw::Ref<fw::Node> Obj, Obj1, Obj2, Obj3, Obj4, Obj5, Effect;
    fw::Ref<fw::RectTransform> rect, rect1, rect2, rect3;   // kept: Obj's, Obj3's, Obj4's, Obj5's
    fw::Vec2 Scale1, Scale2, Scale3;     // the scales of the three taps
    fw::Vec3 Rotion1, Rotion2, Rotion3;  // the local angles of the three taps
    float t = 0.3f;                      // seconds of each scale tween
    float t1 = 0.3f;                     // seconds of each turn
    int k = 0, k1 = 0;                   // taps on the right button, on the decoy
    fw::Ref<fw::AudioSource> audioSource;   // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Lv15_TapButton();    // the right button
    void Lv15_TapButton1();   // the decoy

private:
    // One counted tap: scale `grow` to the tap's scale, turn `turn` to its angles.
    void Step(int tap, fw::RectTransform* grow, fw::RectTransform* turn);
};

}  // namespace game
