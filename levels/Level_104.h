// Level_104: slide the cabinet aside (it only moves left) to find what it hides, then
// press the switch behind it. The slide alone does not win; it offers a second hint for
// the switch (shown at once when the level's hint was in use). The broom is a decoy.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_104 : public Level {
    FW_CLASS(Level_104)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offsetWin = 0.5f;                 // reach of the target, world units (template)
    fw::Ref<fw::Node> hint2, btnHint2;      // second hint and the button that sells it
    fw::Ref<fw::Node> btnLight, lighting;   // the switch and the light it turns on
    fw::Ref<fw::Node> objBroom;             // decoy
    fw::Vec2 posDefault, posBroomDefault;
    bool isUseHint = false;                 // the level's hint was shown during the slide
    fw::Ref<fw::AudioSource> audioSource;

    // The cabinet's local x never passes this to the right, parent units.
    static constexpr float kSlideLimitX = -360;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override {}

    void Drag();
    void EndDrag();
    void Tap();
    void BtnHint2();
    void DragBroom();
    void EndDragBroom();

private:
    idiom::Slide slide_ = idiom::Slide::X().Max(kSlideLimitX);
};

}  // namespace game
