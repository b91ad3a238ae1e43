// Level_133: it is hot in the car. The window switch slides between its two ends; slid to
// the open end it locks, the window glides down and then the level is won; otherwise the
// switch slides back. The level's hint stays up until the window is down.
#include "idioms/Idioms.h"
#include "levels/slide/SlideLevel.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

class Level_133 : public SlideLevel {
    FW_CLASS(Level_133)
public:
    fw::Ref<fw::Node> window;        // glides down once the switch is open
    // The window's open local x, parent units, and its glide, seconds.
    static constexpr float kWindowOpenX = -90;
    static constexpr float kWindowSeconds = 0.5f;

    void Reflect(fw::Reflector& r) override {
        SlideLevel::Reflect(r);
        r.field("window", window);
    }

    void Validate(fw::ValidationReport& report) const override {
        SlideLevel::Validate(report);
        idiom::Need(report, {{"window", &window}});
    }

    void Drag() override { SlideUnderFinger(); }

protected:
    void Solved() override {
        idiom::LockRelay(objDrag);
        fw::Ref<Level_133> self = this;
        fw::Tw::LocalMoveX(window, kWindowOpenX, kWindowSeconds)->OnComplete([self] {
            if (!self) return;
            self->HideHint();
            idiom::WinCheck();
        });
    }
};

FW_REGISTER(Level_133);

}  // namespace game
