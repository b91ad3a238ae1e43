// Level_172: the cat waits outside the bolted door. The bolt only slides to the right of
// its locked place; slid open it clicks into place, the door opens and the level is won,
// otherwise it slides back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_172 : public Level {
    FW_CLASS(Level_172)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::ClipPtr audioClip;           // the bolt's scrape, at the grab
    float offsetWin = 0.5f;          // reach of the target, world units (template)
    fw::Vec2 posDefault;

    // The bolt's local x never goes below this, parent units.
    static constexpr float kSlideMinX = 130;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::X().Min(kSlideMinX);
};

}  // namespace game
