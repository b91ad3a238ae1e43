// Level_129: a pump. Each press pushes the button down; the balloon on show is replaced by
// the next, bigger one of fakeBalloons and the button comes back up. The third press bursts
// it: balloonBoom shows and the level is solved.
#include <string>
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_129 : public Level {
    FW_CLASS(Level_129)
public:
    fw::Ref<fw::Node> btn;                       // the pump's button (its node moves)
    std::vector<fw::Ref<fw::Node>> fakeBalloons; // the balloon at each size, smallest first
    fw::Ref<fw::Node> balloonBoom;               // the burst
    fw::ClipPtr audioClip, audioClipBoom;        // a pump stroke, the burst
    int k = 0;

    // The press, parent units, and each way of it, seconds.
    static constexpr float kPress = 25;
    static constexpr float kPressSeconds = 0.25f;
    // Presses that burst the balloon.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("fakeBalloons", fakeBalloons);
        r.field("balloonBoom", balloonBoom);
        r.field("audioClip", audioClip);
        r.field("audioClipBoom", audioClipBoom);
        r.handler("Tap", &Level_129::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"balloonBoom", &balloonBoom}});
        if (fakeBalloons.size() < static_cast<size_t>(kTaps))
            report.Problem("fakeBalloons needs a balloon for each size before the burst");
        for (size_t i = 0; i < fakeBalloons.size(); ++i)
            if (!fakeBalloons[i])
                report.Problem("fakeBalloons[" + std::to_string(i) + "] is not set");
    }

    void Tap() {
        idiom::SetTappable(btn, false);
        ++k;
        if (!btn) return;
        fw::Tw::LocalMoveY(btn, btn->localPosition.y - kPress, kPressSeconds)
            ->OnComplete([this] { Pressed(); });
    }

private:
    void Pressed() {
        for (auto& b : fakeBalloons) idiom::Hide(b);
        if (k < kTaps) {
            if (static_cast<size_t>(k) < fakeBalloons.size()) idiom::Show(fakeBalloons[k]);
            idiom::PlayClip(audioClip);
            fw::Ref<fw::Node> button = btn;
            fw::Tw::LocalMoveY(btn, btn->localPosition.y + kPress, kPressSeconds)
                ->OnComplete([button] { idiom::SetTappable(button, true); });
            return;
        }
        if (k == kTaps) {
            HideHint();
            idiom::SetTappable(btn, false);
            idiom::Show(balloonBoom);
            idiom::PlayClip(audioClipBoom);
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_129);

}  // namespace game
