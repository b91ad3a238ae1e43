// CueTwins: every sound that tells the player something has a picture beside it, shown whether
// the sound is on or off, so nobody needs to hear to play. The fail sound gets a red cross
// that pops and shakes where the finger was; the tap sound a counter ("×2", "×3" ...) of the
// taps in a row on the same thing, beside the finger. The level content plays its sounds
// through idiom::PlayFailSound / PlayTapSound, which reach Fail / Tap here through the game
// shell (GameShell::FailCue / TapCue, installed by CueTwins.cpp).
// Lives on the HUD (template ui/HUD, node CueTwins) with its two pictures as children.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class CueTwins : public fw::Component {
    FW_CLASS(CueTwins)
public:
    static fw::Ref<CueTwins> instance;
    static constexpr float kCrossSeconds = 0.6f;    // the cross shows this long
    static constexpr float kCounterSeconds = 1.2f;  // the counter, after the last tap

    fw::Ref<fw::Node> cross;    // the fail cross
    fw::Ref<fw::Node> counter;  // the tap counter: a bubble with a Label below it

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    // The fail sound played (or would have, with the sound off).
    static void Fail();
    // The tap sound played.
    static void Tap();

    int TapCount() const { return tapCount_; }

private:
    void ShowCross();
    void CountTap();
    fw::Vec2 PointerIn(fw::Node* n) const;

    int tapCount_ = 0;
    const void* tapTarget_ = nullptr;
    int tapLevel_ = 0;
    int counterShown_ = 0;  // counts shows, so an older hide does not hide a newer count
};

}  // namespace game
