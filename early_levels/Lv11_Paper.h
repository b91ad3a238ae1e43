// Lv11_Paper: level 11's paper roll. Every swipe down that Swipes reports pulls more paper:
// swipes 1-10 show the first strip, 11-20 the second, and the 21st empties the roll (P1 gives
// way to P2), hides Effect and raises the ending flags; each later swipe raises them again.
// Each of the first twenty plays the component's own sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
}

namespace game {

class Lv11_Paper : public fw::Component {
    FW_CLASS(Lv11_Paper)
public:
    // Swipes (counted before this one) that show the first strip, then the second.
    static constexpr int kFirstStrip = 10;
    static constexpr int kSecondStrip = 20;

    int k = 0;                                   // swipes down counted
    fw::Ref<fw::Node> P1, P2, Paper1, Paper2, Effect;
    fw::Ref<fw::AudioSource> audioSource;        // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // It counts the downward swipes.
    fw::FrameNeed WantsFrame() const override;

    // One swipe down: what the count before it shows.
    void Pull();
};

}  // namespace game
