// Level_133: it is hot in the car. The window switch slides between its two ends; slid to
// the open end it locks, the window glides down and then the level is won; otherwise the
// switch slides back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

class Level_133 : public Level {
    FW_CLASS(Level_133)
public:
    fw::Ref<fw::Node> obj, target;
    fw::Ref<fw::Node> window;        // glides down once the switch is open
    fw::ClipPtr audioClip;           // the switch's click, at the grab
    float offsetWin = 0.5f;          // reach of the target, world units (template)
    fw::Vec2 posDefault;

    // The switch's local x stays within these, parent units; the window's open x, seconds.
    static constexpr float kSlideMinX = -105;
    static constexpr float kSlideMaxX = 111;
    static constexpr float kWindowOpenX = -90;
    static constexpr float kWindowSeconds = 0.5f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("obj", obj);
        r.field("target", target);
        r.field("window", window);
        r.field("offsetWin", offsetWin);
        r.field("audioClip", audioClip);
        r.handler("Drag", &Level_133::Drag);
        r.handler("EndDrag", &Level_133::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"obj", &obj}, {"target", &target}, {"window", &window}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(obj); }

    void Drag() {
        if (!slide_.isClick) idiom::PlayClip(audioClip);
        slide_.Drag(obj);
    }

    void EndDrag() {
        slide_.End();
        if (!idiom::Dropped(obj, target, offsetWin)) {
            idiom::Miss(obj, posDefault);
            return;
        }
        idiom::LockRelay(obj);
        fw::Ref<Level_133> self = this;
        fw::Tw::LocalMoveX(window, kWindowOpenX, kWindowSeconds)->OnComplete([self] {
            if (!self) return;
            self->HideHint();
            idiom::WinCheck();
        });
    }

private:
    idiom::Slide slide_ = idiom::Slide::X().Min(kSlideMinX).Max(kSlideMaxX);
};

FW_REGISTER(Level_133);

}  // namespace game
