// Level_121: the car honks behind the garage door. The door slides only upwards (it never
// drops below its closed place); raised up to its open place it lets the car out and the
// level is won, otherwise it drops back shut.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_121 : public Level {
    FW_CLASS(Level_121)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> before;        // hidden once the door is open
    float offsetWin = 0.5f;          // reach of the open place, world units (template)
    fw::Vec2 posDefault;

    // The door's local y never goes below this, parent units.
    static constexpr float kSlideMinY = 450;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::Y().Min(kSlideMinY);
};

}  // namespace game
