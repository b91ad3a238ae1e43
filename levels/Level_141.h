// Level_141: grandma's treasure. The painting slides only to the right; slid aside it
// uncovers the safe and offers the second hint for it (shown at once when the level's hint
// was in use). The slide alone does not win; tapping the safe opens it and wins.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_141 : public Level {
    FW_CLASS(Level_141)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offsetWin = 0.5f;                 // reach of the target, world units (template)
    fw::Ref<fw::Node> hint2, btnHint2;      // second hint and the button that sells it
    fw::Ref<fw::Node> btn;                  // the safe's button
    fw::Ref<fw::Node> objBefore, objAfter;  // the safe shut and open
    fw::ClipPtr audioClip;                  // the painting's scrape, at the grab
    fw::Vec2 posDefault;
    bool isUseHint = false;                 // the level's hint was shown during the slide

    // The painting's local x never goes below this, parent units.
    static constexpr float kSlideMinX = -73;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();
    void Tap();
    void BtnHint2();

private:
    idiom::Slide slide_ = idiom::Slide::X().Min(kSlideMinX);
};

}  // namespace game
