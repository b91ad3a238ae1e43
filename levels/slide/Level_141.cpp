// Level_141: grandma's treasure. The painting slides only to the right; slid aside it
// uncovers the safe and offers the second hint for it (shown at once when the level's hint
// was in use). The slide alone does not win; tapping the safe opens it and wins.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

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

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("offsetWin", offsetWin);
        r.field("hint2", hint2);
        r.field("btnHint2", btnHint2);
        r.field("btn", btn);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
        r.field("audioClip", audioClip);
        r.handler("Drag", &Level_141::Drag);
        r.handler("EndDrag", &Level_141::EndDrag);
        r.handler("Tap", &Level_141::Tap);
        r.handler("BtnHint2", &Level_141::BtnHint2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"hint2", &hint2},
                           {"btnHint2", &btnHint2},
                           {"btn", &btn},
                           {"objBefore", &objBefore},
                           {"objAfter", &objAfter}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        isUseHint = false;
    }

    void Drag() {
        if (IsHintShown()) {
            isUseHint = true;
            HideHint();
        }
        if (!slide_.isClick) idiom::PlayClip(audioClip);
        slide_.Drag(objDrag);
    }

    void EndDrag() {
        slide_.End();
        if (!idiom::Dropped(objDrag, target, offsetWin)) {
            idiom::Miss(objDrag, posDefault);
            return;
        }
        objDrag->localPosition = target->localPosition;
        idiom::LockRelay(objDrag);
        if (isUseHint) idiom::Show(hint2);
        else idiom::Show(btnHint2);
    }

    void Tap() {
        idiom::PlayTap();
        idiom::SetButton(btn, false);
        idiom::Hide(hint2);
        idiom::Replace(objBefore, objAfter);
        idiom::WinCheck();
    }

    void BtnHint2() {
        fw::Ref<Level_141> self = this;
        idiom::PressSecondHint(this, hint2, [self] {
            if (!self) return;
            self->HideHint();
            idiom::Hide(self->btnHint2);
        });
    }

private:
    idiom::Slide slide_ = idiom::Slide::X().Min(kSlideMinX);
};

FW_REGISTER(Level_141);

}  // namespace game
