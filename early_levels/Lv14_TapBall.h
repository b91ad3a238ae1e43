// Lv14_TapBall: level 14's bunch of balloons, with two ways to the solution. A slide across
// the string (a node tagged "link", while Lv30_Swipe reports a slide; with the template's
// slashSpeed, a quick slash across it) cuts it: the bunch (ParentBall) floats up, the knot
// (Ball) gives way to the cut end (Ball1) and the ending flags rise. Or three taps on the balloons, whichever they are, pop them one by one (each
// hidden, its burst shown) and the third raises the ending flags. Either way, 0.75 s later
// the scene calms down (Ball2 -> Ball3, Others -> Others1; after the popping also BallLost1
// -> BallLost2). The two ways do not lock each other out.
#pragma once
#include "idioms/Polls.h"
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
class RectTransform;
}  // namespace fw

namespace game {

class Lv14_TapBall : public fw::Component {
    FW_CLASS(Lv14_TapBall)
public:
    // Where the bunch floats to, local units, and how long it takes, seconds.
    static constexpr fw::Vec3 kFloatTo{0, 184, 0};
    static constexpr float kFloatSeconds = 1.2f;
    // Taps that pop enough balloons; seconds before the scene calms down.
    static constexpr int kPops = 3;
    static constexpr float kCalmSeconds = 0.75f;

    fw::Ref<fw::Node> BallRed, BallYellow, BallBlue, BallRed1, BallYellow1, BallBlue1;
    fw::Ref<fw::Node> BallLost1, BallLost2, Others, Others1, Ball, Ball1, Ball2, Ball3;
    fw::Ref<fw::RectTransform> ParentBall;    // the bunch
    int k = 0;                                // balloons popped
    idiom::Slash slash;                       // slashSpeed: 0 cuts on any slide over the string
    fw::Ref<fw::AudioSource> audioSource;     // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // It follows the finger while one is down, until the string is cut.
    fw::FrameNeed WantsFrame() const override;

    void TapBallRed();
    void TapBallYellow();
    void TapBallBlue();

private:
    void Pop(fw::Node* ball, fw::Node* burst);
    fw::Routine DelayCut();
    fw::Routine DelayPop();

    bool _boolItem = false;   // the string was cut
};

}  // namespace game
