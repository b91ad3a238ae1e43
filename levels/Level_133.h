// Level_133: it is hot in the car. The window switch slides between its two ends; slid to
// the open end it locks, the window glides down and then the level is won; otherwise the
// switch slides back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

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

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::X().Min(kSlideMinX).Max(kSlideMaxX);
};

}  // namespace game
