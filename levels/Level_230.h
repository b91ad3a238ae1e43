// Level_230: the ship is ready but its sail is down. The sail slides up the mast (never
// below where it lies, never past the top); hoisted high enough it fills with wind and the
// level is won, otherwise it drops back down.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_230 : public Level {
    FW_CLASS(Level_230)
public:
    fw::Ref<fw::Node> objDrag;
    fw::Vec2 posDefault;             // the sail's default world position

    // The hoist counts from this local y; the sail stops at the top, parent units.
    static constexpr float kWinY = 140;
    static constexpr float kTopY = 260;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::Y();
};

}  // namespace game
