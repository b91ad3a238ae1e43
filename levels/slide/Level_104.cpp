// Level_104: slide the cabinet aside (it only moves left) to find what it hides, then
// press the switch behind it. The slide alone does not win; it offers a second hint for
// the switch (shown at once when the level's hint was in use). The broom is a decoy.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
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

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("offsetWin", offsetWin);
        r.field("hint2", hint2);
        r.field("btnHint2", btnHint2);
        r.field("btnLight", btnLight);
        r.field("lighting", lighting);
        r.field("objBroom", objBroom);
        r.handler("Drag", &Level_104::Drag);
        r.handler("EndDrag", &Level_104::EndDrag);
        r.handler("Tap", &Level_104::Tap);
        r.handler("BtnHint2", &Level_104::BtnHint2);
        r.handler("DragBroom", &Level_104::DragBroom);
        r.handler("EndDragBroom", &Level_104::EndDragBroom);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"hint2", &hint2},
                           {"btnHint2", &btnHint2},
                           {"btnLight", &btnLight},
                           {"lighting", &lighting},
                           {"objBroom", &objBroom}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        posBroomDefault = idiom::DefaultPosition(objBroom);
        audioSource = idiom::LevelAudio(this);
    }

    void OnUpdate() override {}

    void Drag() {
        if (IsHintShown()) {
            isUseHint = true;
            HideHint();
        }
        if (!slide_.isClick) idiom::PlayLevelAudio(audioSource);
        slide_.Drag(objDrag);
    }

    void EndDrag() {
        slide_.End();
        if (!idiom::Dropped(objDrag, target, offsetWin)) {
            idiom::Miss(objDrag, posDefault);
            return;
        }
        if (objDrag && target) objDrag->localPosition = target->localPosition;
        idiom::LockRelay(objDrag);
        if (isUseHint) idiom::Show(hint2);
        else idiom::Show(btnHint2);
    }

    void Tap() {
        idiom::PlayTap();
        idiom::SetButton(btnLight, false);
        idiom::Hide(hint2);
        idiom::Show(lighting);
        idiom::WinCheck();
    }

    void BtnHint2() {
        fw::Ref<Level_104> self = this;
        idiom::PressSecondHint(this, hint2, [self] {
            self->HideHint();
            idiom::Hide(self->btnHint2);
        });
    }

    void DragBroom() { idiom::FollowZ(objBroom); }

    void EndDragBroom() { idiom::Miss(objBroom, posBroomDefault); }

private:
    idiom::Slide slide_ = idiom::Slide::X().Max(kSlideLimitX);
};

FW_REGISTER(Level_104);

}  // namespace game
