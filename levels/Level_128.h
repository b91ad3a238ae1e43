// Level_128: the railway has a gap and the train waits. The loose piece of track slides
// sideways along the sleepers; slid into the gap it closes the line and the level is won,
// otherwise it slides back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_128 : public Level {
    FW_CLASS(Level_128)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offsetWin = 0.5f;          // reach of the target, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::X();
};

}  // namespace game
